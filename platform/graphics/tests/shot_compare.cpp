#include "platform/graphics/tests/shot_compare.h"

#include <sstream>

#include "platform/graphics/graphics.h"

using platform::graphics::kHeight;
using platform::graphics::kPalette;
using platform::graphics::kWidth;

uint32_t paletteRgb(uint8_t colour) {
  if (colour >= 16) return 0xFFFFFFFF;  // above every 24-bit colour
  const platform::graphics::Rgb& c = kPalette[colour];
  return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

std::string frameMismatch(const XwdImage& shot, std::span<const uint8_t> frame, int scale) {
  std::ostringstream out;
  if (frame.size() != size_t(kWidth) * kHeight) {
    out << "a frame of " << frame.size() << " pixels";
    return out.str();
  }
  if (scale < 1 || shot.width != kWidth * scale || shot.height != kHeight * scale) {
    out << "window " << shot.width << " x " << shot.height << " at scale " << scale;
    return out.str();
  }
  long wrong = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const uint32_t want = paletteRgb(frame[size_t(y / scale) * kWidth + x / scale]);
      if (shot.at(x, y) == want || wrong++ > 0) continue;
      out << std::hex << "pixel (" << std::dec << x << ", " << y << ") is " << std::hex
          << shot.at(x, y) << ", not " << want;
    }
  if (wrong > 1) out << std::dec << " (" << wrong << " pixels differ)";
  return out.str();
}
