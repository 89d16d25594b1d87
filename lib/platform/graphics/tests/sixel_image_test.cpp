// The sixel image decodes back to the frame, in the PC colours, at the picture's size.
#include "platform/graphics/terminal/sixel_image.h"

#include <sixel.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/graphics/tests/busy_frame.h"

namespace {

using namespace platform::graphics;

struct Decoded {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
};

Decoded decode(const std::string& sixel) {
  Decoded d;
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int colours = 0;
  std::string copy = sixel;
  SIXELSTATUS status =
      sixel_decode_raw(reinterpret_cast<unsigned char*>(copy.data()), int(copy.size()), &pixels,
                       &d.width, &d.height, &palette, &colours, nullptr);
  EXPECT_FALSE(SIXEL_FAILED(status));
  if (SIXEL_FAILED(status)) return d;
  for (int i = 0; i < d.width * d.height; ++i) {
    const unsigned char* c = palette + pixels[i] * 3;
    d.pixels.push_back({c[0], c[1], c[2]});
  }
  free(pixels);
  free(palette);
  return d;
}

// Sixel carries colours in whole percent; the PC colours are far further apart than that.
bool near(uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= 3; }
bool same(Rgb a, Rgb b) { return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b); }

TEST(SixelImage, DecodesToTheFrameAtFullSize) {
  const std::vector<uint8_t> frame = busyFrame();
  const std::string sixel = encodeSixel(frame, {kWidth, kHeight});
  ASSERT_EQ(sixel.substr(0, 2), "\x1bP");
  ASSERT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");
  Decoded d = decode(sixel);
  ASSERT_EQ(d.width, kWidth);
  ASSERT_EQ(d.height, kHeight);
  int wrong = 0;
  for (int i = 0; i < kWidth * kHeight; ++i)
    if (!same(d.pixels[size_t(i)], kPalette[frame[size_t(i)]])) ++wrong;
  EXPECT_EQ(wrong, 0);
  // For the record: the size of one busy frame on the wire.
  std::printf("busy 640 x 480 frame: %zu bytes of sixel\n", sixel.size());
}

TEST(SixelImage, ScaledPicturesTakeTheNearestPixel) {
  const std::vector<uint8_t> frame = busyFrame();
  for (PictureSize p : {PictureSize{1280, 960}, PictureSize{416, 312}}) {
    Decoded d = decode(encodeSixel(frame, p));
    ASSERT_EQ(d.width, p.width);
    // Sixel rows come in bands of six; a decoder may pad the last band.
    ASSERT_GE(d.height, p.height);
    int wrong = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        int fx = x * kWidth / p.width, fy = y * kHeight / p.height;
        if (!same(d.pixels[size_t(y * d.width + x)], kPalette[frame[size_t(fy * kWidth + fx)]]))
          ++wrong;
      }
    EXPECT_EQ(wrong, 0) << p.width << " x " << p.height;
  }
}

TEST(SixelImage, AShortFrameGivesNothing) {
  std::vector<uint8_t> shortFrame(100, 1);
  EXPECT_EQ(encodeSixel(shortFrame, {kWidth, kHeight}), "");
}

}  // namespace
