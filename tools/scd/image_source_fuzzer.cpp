// Any bytes as an image source: no crash, and what parses formats back to the same image.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/scd/image_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  ScreenImage image{};
  SourceError error;
  if (!parseImageSource(std::string_view(reinterpret_cast<const char*>(data), size), image, error)) {
    return 0;
  }
  ScreenImage back{};
  if (!parseImageSource(formatImageSource(image), back, error) || back != image) std::abort();
  return 0;
}
