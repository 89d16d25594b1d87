// Feeds arbitrary bytes to the log browser's line table: the offsets rise within the log,
// no line is longer than a read, and every line can be shown.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "aerodata/byte_source.h"
#include "briefer/log_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const aerodata::MemorySource log(std::string_view(reinterpret_cast<const char*>(data), size));
  const briefer::LogLineTable table = briefer::buildLineTable(log);
  if (table.starts.empty() || table.starts[0] != 0 || table.lines() > briefer::kMaxLogLines)
    std::abort();
  for (int i = 0; i < table.lines(); ++i) {
    const int64_t length = table.starts[i + 1] - table.starts[i];
    if (length <= 0 || length > int64_t(briefer::kLineReadMax) || table.starts[i + 1] > log.size())
      std::abort();
    if (briefer::shownLine(log, table, i).size() != size_t(length - 1)) std::abort();
  }
  if (!table.cut && table.starts.back() != log.size()) std::abort();
  return 0;
}
