// Image sources from any bytes must never crash the compiler, and every image must survive
// formatting and compiling back. The input is used three ways: as a source of its own, as
// an image to format, and spliced into a valid source so the fuzzer reaches the later rows
// and the legend without having to invent a whole source first.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "tools/scd/image_source.h"

using screen::ScreenImage;

namespace {

void roundTrip(const ScreenImage& image) {
  ScreenImage back{};
  SourceError error;
  if (!parseImageSource(formatImageSource(image), back, error) || back != image) std::abort();
}

void parseAndCheck(std::string_view text) {
  ScreenImage image{};
  SourceError error;
  if (parseImageSource(text, image, error)) roundTrip(image);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  parseAndCheck(input);

  ScreenImage image{};
  std::memcpy(image.data(), data, std::min(size, image.size()));
  roundTrip(image);

  if (size >= 2) {
    static const std::string valid = formatImageSource(ScreenImage{});
    const std::size_t at = (std::size_t(data[0]) << 8 | data[1]) % (valid.size() + 1);
    std::string spliced = valid;
    spliced.replace(at, std::min(size - 2, valid.size() - at), input.substr(2));
    parseAndCheck(spliced);
  }
  return 0;
}
