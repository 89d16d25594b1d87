#pragma once
// The browser's table of the session log's lines: where each line starts, as reading the
// log a line at a time finds them. A line ends after its line feed, after kLineReadMax
// bytes or at the end of the log, so a longer line takes several entries.
#include <cstdint>
#include <string>
#include <vector>

#include "aerodata/byte_source.h"

namespace briefer {

inline constexpr std::size_t kLineReadMax = 98;
inline constexpr int kMaxLogLines = 10000;

struct LogLineTable {
  // starts[i] is the offset of line i; starts[lines] the end of the last line read.
  std::vector<std::int64_t> starts{0};
  bool cut = false;  // the log goes on past kMaxLogLines lines

  int lines() const { return int(starts.size()) - 1; }
};

LogLineTable buildLineTable(const aerodata::ByteSource& log);

// The bytes of line i as the browser shows it: without its last character (the line
// feed). Empty for a line outside the table.
std::string shownLine(const aerodata::ByteSource& log, const LogLineTable& table, int line);

}  // namespace briefer
