/*
 * Decodes a window dump held in memory into 0xRRGGBB pixels. The header words are read first and
 * checked against the real length of the data, and only then is the image written, so a refused
 * dump leaves the caller's image as it was. The pixel loop relies on those checks and tests no
 * bounds itself.
 */
#include "platform/graphics/tests/xwd_image.h"

#include <bit>

namespace {

constexpr size_t kHeaderFields = 25;
constexpr size_t kColourSize = 12;
// Positions of the 32-bit words in the header, so the order must not change.
enum Field {
  kHeaderSize,
  kVersion,
  kFormat,
  kDepth,
  kWidth,
  kHeight,
  kXOffset,
  kByteOrder,
  kBitmapUnit,
  kBitOrder,
  kBitmapPad,
  kBitsPerPixel,
  kBytesPerLine,
  kVisualClass,
  kRedMask,
  kGreenMask,
  kBlueMask,
  kBitsPerRgb,
  kColourMapEntries,
  kColours
};
constexpr uint32_t kZPixmap = 2, kLsbFirst = 0;

uint32_t bigEndian(std::string_view b, size_t at) {
  auto u = [&](size_t i) { return uint32_t(uint8_t(b[at + i])); };
  return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

// The 8 bits under a channel's mask.
uint32_t channel(uint32_t pixel, uint32_t mask) {
  // A zero mask has 32 trailing zeros, and shifting a 32-bit value by 32 is undefined. Otherwise
  // pixel 0x123456 under mask 0xff00 gives 0x34.
  if (mask == 0) return 0;
  return ((pixel & mask) >> std::countr_zero(mask)) & 0xff;
}

}  // namespace

bool readXwd(std::string_view bytes, XwdImage& image, std::string& error) {
  if (bytes.size() < kHeaderFields * 4) {
    error = "shorter than an XWD header";
    return false;
  }
  uint32_t h[kHeaderFields];
  for (size_t i = 0; i < kHeaderFields; ++i) h[i] = bigEndian(bytes, i * 4);
  if (h[kVersion] != 7 || h[kFormat] != kZPixmap) {
    error = "not a version 7 ZPixmap dump";
    return false;
  }
  const uint32_t bpp = h[kBitsPerPixel];
  if (bpp != 24 && bpp != 32) {
    error = "unsupported " + std::to_string(bpp) + " bits a pixel";
    return false;
  }
  // 64-bit sums cannot wrap here: a line below 2^32 bytes times at most 2^15 rows stays below
  // 2^47.
  const uint64_t width = h[kWidth], height = h[kHeight], line = h[kBytesPerLine];
  const uint64_t pixelsAt = uint64_t(h[kHeaderSize]) + uint64_t(h[kColours]) * kColourSize;
  if (width == 0 || width > 1 << 15 || height > 1 << 15 || line < width * (bpp / 8) ||
      pixelsAt + line * height > bytes.size()) {
    error = "sizes do not fit the data";
    return false;
  }
  image.width = int(width);
  image.height = int(height);
  image.rgb.assign(width * height, 0);
  const size_t step = bpp / 8;
  const bool lsbFirst = h[kByteOrder] == kLsbFirst;
  for (uint64_t y = 0; y < height; ++y) {
    const size_t row = size_t(pixelsAt + y * line);
    for (uint64_t x = 0; x < width; ++x) {
      uint32_t pixel = 0;
      for (size_t i = 0; i < step; ++i) {
        uint32_t byte = uint8_t(bytes[row + x * step + i]);
        // The bytes 56 34 12 sent low byte first and 12 34 56 sent high byte first both give
        // 0x123456.
        pixel |= lsbFirst ? byte << (8 * i) : byte << (8 * (step - 1 - i));
      }
      image.rgb[y * width + x] = channel(pixel, h[kRedMask]) << 16 |
                                 channel(pixel, h[kGreenMask]) << 8 | channel(pixel, h[kBlueMask]);
    }
  }
  return true;
}
