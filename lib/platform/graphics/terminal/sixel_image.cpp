/*
 * Encodes a frame of colour indexes as sixel text in two steps: scaledFrame resamples it to the
 * picture's size, then libsixel encodes the indexes with the 16-colour palette. libsixel hands its
 * output piece by piece to appendOutput, which collects it in the string that encodeSixel returns.
 */
#include "platform/graphics/terminal/sixel_image.h"

#include <sixel.h>

#include <vector>

#include "platform/graphics/graphics.h"

namespace platform::graphics {

namespace {

int appendOutput(char* data, int size, void* priv) {
  static_cast<std::string*>(priv)->append(data, size_t(size));
  return 0;
}

// Nearest pixel of the frame for every pixel of the picture.
std::vector<uint8_t> scaledFrame(std::span<const uint8_t> frame, PictureSize picture) {
  std::vector<uint8_t> out(size_t(picture.width) * size_t(picture.height));
  // The source column of each picture column, worked out once because every row uses the same
  // ones. With a 640-wide frame shown 1280 wide, x = 5 takes column 5 * 640 / 1280 = 2.
  std::vector<int> column(size_t(picture.width));
  for (int x = 0; x < picture.width; ++x)
    column[size_t(x)] = int(int64_t(x) * kWidth / picture.width);
  for (int y = 0; y < picture.height; ++y) {
    // Rounding down keeps the row below kHeight, as y is below picture.height.
    const uint8_t* src = frame.data() + size_t(int64_t(y) * kHeight / picture.height) * kWidth;
    uint8_t* dst = out.data() + size_t(y) * size_t(picture.width);
    // The mask keeps each index inside the 16-entry palette.
    for (int x = 0; x < picture.width; ++x) dst[x] = src[column[size_t(x)]] & 15;
  }
  return out;
}

}  // namespace

std::string encodeSixel(std::span<const uint8_t> frame, PictureSize picture) {
  // scaledFrame reads a full frame and divides by the picture's size, so both are checked first.
  if (frame.size() < size_t(kWidth) * kHeight || picture.width <= 0 || picture.height <= 0)
    return {};
  std::vector<uint8_t> pixels = scaledFrame(frame, picture);
  unsigned char palette[16 * 3];
  for (int i = 0; i < 16; ++i) {
    palette[i * 3] = kPalette[i].r;
    palette[i * 3 + 1] = kPalette[i].g;
    palette[i * 3 + 2] = kPalette[i].b;
  }
  std::string out;
  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&output, appendOutput, &out, nullptr))) return {};
  if (SIXEL_FAILED(sixel_dither_new(&dither, 16, nullptr))) {
    sixel_output_unref(output);
    return {};
  }
  // The pixels are palette indexes already: no quantising, no dithering.
  sixel_dither_set_palette(dither, palette);
  sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
  sixel_output_set_encode_policy(output, SIXEL_ENCODEPOLICY_FAST);
  SIXELSTATUS status =
      sixel_encode(pixels.data(), picture.width, picture.height, 8, dither, output);
  sixel_dither_unref(dither);
  sixel_output_unref(output);
  // Part of a sequence may already be in out; it is dropped, so a caller gets a whole image or
  // nothing.
  if (SIXEL_FAILED(status)) return {};
  return out;
}

}  // namespace platform::graphics
