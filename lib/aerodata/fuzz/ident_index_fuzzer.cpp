// Feeds arbitrary bytes to the index search as an index file, for both line forms. The
// first byte picks the offset count; the wanted idents are fixed ones and the tokens that
// begin the input's first lines, so the search meets both hits and misses.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "aerodata/byte_source.h"
#include "aerodata/ident_index.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int offsets = 1 + (data[0] & 1);
  std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  aerodata::MemorySource index(text);

  std::string_view wanted[8] = {"", "SFO", "KSFO", "ZZZZZZZ", "V016"};
  int count = 5;
  std::size_t at = 0;
  while (count < 8 && at < text.size()) {
    std::size_t end = text.find_first_of(" \r\n", at);
    if (end == std::string_view::npos) end = text.size();
    wanted[count++] = text.substr(at, end - at);
    std::size_t lf = text.find('\n', end);
    if (lf == std::string_view::npos) break;
    at = lf + 1;
  }
  for (int i = 0; i < count; ++i) {
    auto entry = aerodata::searchIdentIndex(index, wanted[i], offsets);
    // A hit names an ident that is in the file.
    if (entry && !wanted[i].empty() && text.find(wanted[i]) == std::string_view::npos) std::abort();
  }
  return 0;
}
