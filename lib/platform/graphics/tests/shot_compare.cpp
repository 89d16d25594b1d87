/*
 * Compares a captured window image pixel by pixel with a frame of palette indexes and gives the
 * outcome as text, empty for a match. The two public checks test the shot's dimensions first, one
 * for an exact size and one for a minimum, and only then enter a shared loop that reads the shot
 * without further bounds checks. That loop turns each index into a colour and counts the pixels
 * that differ.
 */
#include "platform/graphics/tests/shot_compare.h"

#include <cstdlib>
#include <sstream>

#include "platform/graphics/graphics.h"

using platform::graphics::kHeight;
using platform::graphics::kPalette;
using platform::graphics::kWidth;

namespace {

bool nearColour(uint32_t got, uint32_t want, int tolerance) {
  // Only the mark for an index outside the palette is this large. The channel test sees just the
  // low 24 bits, so without this line the mark would match white.
  if (want > 0xFFFFFF) return false;
  for (int shift : {16, 8, 0})
    if (std::abs(int(got >> shift & 0xff) - int(want >> shift & 0xff)) > tolerance) return false;
  return true;
}

// Holds the frame at this scale against the top left of the shot, which must be large enough.
std::string compare(const XwdImage& shot, std::span<const uint8_t> frame, int scale,
                    int tolerance) {
  std::ostringstream out;
  if (frame.size() != size_t(kWidth) * kHeight) {
    out << "a frame of " << frame.size() << " pixels";
    return out.str();
  }
  long wrong = 0;
  for (int y = 0; y < kHeight * scale; ++y)
    for (int x = 0; x < kWidth * scale; ++x) {
      const uint32_t want = paletteRgb(frame[size_t(y / scale) * kWidth + x / scale]);
      // A match stops before the count; the first mismatch finds the count at 0 and goes on to be
      // described, later ones are only counted.
      if (nearColour(shot.at(x, y), want, tolerance) || wrong++ > 0) continue;
      out << std::hex << "pixel (" << std::dec << x << ", " << y << ") is " << std::hex
          << shot.at(x, y) << ", not " << want;
    }
  if (wrong > 1) out << std::dec << " (" << wrong << " pixels differ)";
  return out.str();
}

}  // namespace

uint32_t paletteRgb(uint8_t colour) {
  if (colour >= 16) return 0xFFFFFFFF;  // above every 24-bit colour
  const platform::graphics::Rgb& c = kPalette[colour];
  return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

std::string frameMismatch(const XwdImage& shot, std::span<const uint8_t> frame, int scale) {
  std::ostringstream out;
  if (scale < 1 || shot.width != kWidth * scale || shot.height != kHeight * scale) {
    out << "window " << shot.width << " x " << shot.height << " at scale " << scale;
    return out.str();
  }
  return compare(shot, frame, scale, 0);
}

std::string frameMismatchAtTopLeft(const XwdImage& shot, std::span<const uint8_t> frame,
                                   int tolerance) {
  std::ostringstream out;
  if (shot.width < kWidth || shot.height < kHeight) {
    out << "a shot of " << shot.width << " x " << shot.height << ", smaller than the frame";
    return out.str();
  }
  return compare(shot, frame, 1, tolerance);
}
