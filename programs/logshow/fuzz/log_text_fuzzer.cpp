// Any bytes, fed in any pieces, give lines within a row's width and the line bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "logshow/log_text.h"

using logshow::appendLogText;
using logshow::kLogColumns;
using logshow::kMaxLogLines;
using logshow::LogText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LogText log;
  bool midLine = false;
  size_t split = size > 0 ? data[0] % (size + 1) : 0;
  const char* bytes = reinterpret_cast<const char*>(data);
  appendLogText(log, bytes, split, midLine);
  appendLogText(log, bytes + split, size - split, midLine);
  if (log.lines.size() > kMaxLogLines) std::abort();
  for (const auto& line : log.lines)
    if (line.size() > size_t(kLogColumns) + 1) std::abort();
  return 0;
}
