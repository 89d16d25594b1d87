#include "briefer/log_lines.h"

#include <cstring>

namespace briefer {

LogLineTable buildLineTable(const aerodata::ByteSource& log) {
  LogLineTable table;
  table.starts.reserve(1024);
  const std::int64_t size = log.size();
  char chunk[kLineReadMax];
  std::int64_t pos = 0;
  while (pos < size) {
    if (table.lines() == kMaxLogLines) {
      table.cut = true;
      break;
    }
    const std::size_t got = log.readAt(pos, chunk, sizeof chunk);
    if (got == 0) break;
    const void* lf = std::memchr(chunk, '\n', got);
    pos += lf ? static_cast<const char*>(lf) - chunk + 1 : std::int64_t(got);
    table.starts.push_back(pos);
  }
  return table;
}

std::string shownLine(const aerodata::ByteSource& log, const LogLineTable& table, int line) {
  if (line < 0 || line >= table.lines()) return {};
  const std::int64_t length = table.starts[line + 1] - table.starts[line];
  std::string text(std::size_t(length), '\0');
  text.resize(log.readAt(table.starts[line], text.data(), text.size()));
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace briefer
