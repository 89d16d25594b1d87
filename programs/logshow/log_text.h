#pragma once
// The navigation log as the viewer holds it: its lines as written (code page 437 bytes),
// each kept to the 80 columns a row shows, with bounds on what any file can make it hold.
#include <cstddef>
#include <string>
#include <vector>

#include "common/plan/work_file_names.h"

namespace logshow {

constexpr int kLogColumns = 80;
constexpr std::size_t kMaxLogLines = 65535;
constexpr std::size_t kMaxLogBytes = 16u << 20;

struct LogText {
  std::vector<std::string> lines;
  bool truncated = false;  // the file held more than the bounds let in
};

// Splits text into lines at LF, a CR before the LF dropped; a last line without its LF
// counts too. Tabs go to the next multiple of 8; every other byte stays as it is.
void appendLogText(LogText& log, const char* data, std::size_t size, bool& midLine);

// Reads the named file; false when it cannot be opened.
bool readLogFile(const char* name, LogText& log);

}  // namespace logshow
