// Any bytes from a terminal: decoding ends, never reads out of bounds, never keeps more
// than one unfinished sequence.
#include <cstddef>
#include <cstdint>

#include "platform/display/key_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte splits the input into two reads and picks UTF-8 or Meta.
  size_t split = size > 1 ? data[0] % size : 0;
  platform::KeyDecoder d({{"\x1b[[A", 0x3B00}, {"\x7f", 0x0E08}}, data[0] & 1);
  platform::InputEvent e{};
  d.feed(std::string_view(reinterpret_cast<const char*>(data) + 1, split ? split - 1 : 0));
  while (d.next(e)) {
  }
  d.feed(std::string_view(reinterpret_cast<const char*>(data) + (split ? split : 1),
                          size - (split ? split : 1)));
  while (d.next(e)) {
  }
  d.flush();
  while (d.next(e)) {
  }
  if (d.hasPartial()) __builtin_trap();
  return 0;
}
