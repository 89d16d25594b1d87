/*
 * Checks that loading a screen image carries bytes from a file through a buffer to rows 1 to 24 of
 * the display. The test files hold bytes worked out from offset and seed, so a check can tell
 * which file a byte on the screen or in the buffer came from. The tests write short, long and
 * absent files, and compare both the screen and the caller's buffer.
 */
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "screen/cells.h"
#include "screen/screen_image.h"
#include "screen_fixture.h"
#include "tests/support/scratch_dir.h"

namespace screen {
namespace {

namespace fs = std::filesystem;

class ScreenImages : public ScreenTest {
 protected:
  // A file of n bytes: byte i is (i * 7 + seed) mod 256.
  std::string write(const std::string& name, std::size_t n, int seed) {
    const std::string path = (dir_ / name).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    for (std::size_t i = 0; i < n; ++i) std::fputc(int((i * 7 + std::size_t(seed)) % 256), f);
    std::fclose(f);
    return path;
  }
  // Seeds that differ modulo 256 give different bytes at the same offset, so a byte of one file
  // cannot pass for a byte of another. Offset 100 with seed 4 gives 704 mod 256 = 192.
  static uint8_t byteOf(std::size_t i, int seed) {
    return uint8_t((i * 7 + std::size_t(seed)) % 256);
  }

  // The byte at offset i of rows 1-24 of the screen, in the cell-buffer layout.
  static uint8_t screenByte(std::size_t i) {
    const platform::Cell& c = platform::cells()[i / 2];
    return i % 2 ? c.attr : c.ch;
  }

  // Must stay declared before dir_, which is initialised from it.
  TempDir scratch_{"screen_image_test."};
  const fs::path dir_ = scratch_.path();
};

TEST_F(ScreenImages, AFullImageCoversRowsOneToTwentyFourAndLeavesRowTwentyFive) {
  PutText(25, 1, "status line");
  ScreenImage image{};
  ASSERT_TRUE(LoadScreenImage(write("full.scd", 3840, 3).c_str(), image));
  for (std::size_t i = 0; i < kScreenImageBytes; ++i) {
    ASSERT_EQ(screenByte(i), byteOf(i, 3)) << i;
    ASSERT_EQ(image[i], byteOf(i, 3)) << i;
  }
  EXPECT_EQ(text(25, 1, 11), "status line");
  EXPECT_EQ(attr(25, 1), 7);
}

TEST_F(ScreenImages, OnlyTheFirst3840BytesOfALongerFileAreRead) {
  ScreenImage image{};
  ASSERT_TRUE(LoadScreenImage(write("long.scd", 5000, 9).c_str(), image));
  EXPECT_EQ(screenByte(3839), byteOf(3839, 9));
  EXPECT_EQ(text(25, 1, 80), std::string(80, ' '));
}

TEST_F(ScreenImages, AShortFileLeavesTheRestOfTheBufferAsItWas) {
  struct Case {
    std::size_t bytes;
  };
  for (const Case& c : {Case{0}, Case{1}, Case{100}, Case{3839}}) {
    SCOPED_TRACE(c.bytes);
    ScreenImage image{};
    ASSERT_TRUE(LoadScreenImage(write("first.scd", 3840, 1).c_str(), image));
    ASSERT_TRUE(LoadScreenImage(write("short.scd", c.bytes, 50).c_str(), image));
    // With 100 bytes, offsets 0 to 99 must come from seed 50 and the rest still from seed 1. An
    // empty file also loads with true and leaves the first image whole.
    for (std::size_t i = 0; i < kScreenImageBytes; ++i) {
      const uint8_t want = i < c.bytes ? byteOf(i, 50) : byteOf(i, 1);
      ASSERT_EQ(screenByte(i), want) << i;
    }
  }
}

TEST_F(ScreenImages, TheLibrarysStaticBufferStartsAsZerosAndKeepsItsContents) {
  ASSERT_TRUE(LoadScreenImage(write("short.scd", 10, 1).c_str()));
  EXPECT_EQ(screenByte(9), byteOf(9, 1));
  EXPECT_EQ(screenByte(10), 0);
  EXPECT_EQ(screenByte(3839), 0);
  ASSERT_TRUE(LoadScreenImage(write("shorter.scd", 4, 2).c_str()));
  EXPECT_EQ(screenByte(3), byteOf(3, 2));
  // The second load replaced offsets 0 to 3 only, so offset 4 still holds 4 * 7 + 1 = 29.
  EXPECT_EQ(screenByte(4), byteOf(4, 1));
  EXPECT_EQ(screenByte(10), 0);
}

TEST_F(ScreenImages, AMissingFileReportsFalseAndChangesNothing) {
  fillWithPattern();
  const auto before = screen();
  ScreenImage image;
  // A non-zero marker, so that clearing the buffer before the failed open would show.
  image.fill(0x5A);
  EXPECT_FALSE(LoadScreenImage((dir_ / "absent.scd").c_str(), image));
  EXPECT_FALSE(LoadScreenImage((dir_ / "absent.scd").c_str()));
  EXPECT_TRUE(changedCells(before, screen()).empty());
  EXPECT_EQ(image[0], 0x5A);
  EXPECT_EQ(image[3839], 0x5A);
}

TEST_F(ScreenImages, ReadingDoesNotShow) {
  ScreenImage image{};
  const auto before = screen();
  ASSERT_TRUE(ReadScreenImage(write("afd.scd", 3840, 4).c_str(), image));
  EXPECT_TRUE(changedCells(before, screen()).empty());
  ShowScreenImage(image);
  EXPECT_EQ(screenByte(100), byteOf(100, 4));
}

}  // namespace
}  // namespace screen
