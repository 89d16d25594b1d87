// print.set over any bytes: one set-up byte for each token, whatever the token holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "hardlog/print_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t tokens = 0;
  bool inToken = false;
  for (char c : text) {
    const bool separator = c == ' ' || (c >= '\t' && c <= '\r');
    if (!separator && !inToken) ++tokens;
    inToken = !separator;
  }
  if (hardlog::printSetBytes(text).size() != tokens) std::abort();
  return 0;
}
