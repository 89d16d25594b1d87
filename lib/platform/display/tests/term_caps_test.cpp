// The capabilities a host stores for its guests come back whole, and damaged bytes are
// refused rather than read past their end.
#include <gtest/gtest.h>

#include <vector>

#include "platform/display/display_memory.h"
#include "platform/display/terminfo/terminfo.h"

namespace {

TEST(StoredTermCaps, ComeBackAsTheHostReadThem) {
  for (const char* term : {"xterm-256color", "vt100", "linux"}) {
    platform::TermCaps caps = platform::loadTermCaps(term);
    ASSERT_TRUE(caps.canPosition) << term;
    // The buffer has the full capacity, and size receives the part actually used. Only that part
    // is passed back, so restoring cannot lean on the unused rest.
    std::vector<uint8_t> bytes(platform::kTermCapsBytes);
    uint32_t size = 0;
    ASSERT_TRUE(platform::storeTermCaps(caps, bytes.data(), bytes.size(), size)) << term;
    platform::TermCaps back;
    ASSERT_TRUE(platform::restoreTermCaps(bytes.data(), size, back)) << term;
    EXPECT_EQ(back.term, caps.term);
    EXPECT_EQ(back.colors, caps.colors);
    EXPECT_EQ(back.autoMargins, caps.autoMargins);
    EXPECT_EQ(back.sgr0, caps.sgr0);
    EXPECT_EQ(back.cupTable, caps.cupTable);
    // Rows and columns count from 0, so this is the last cell of a 25 x 80 screen.
    EXPECT_EQ(back.cup(24, 79), caps.cup(24, 79));
    EXPECT_EQ(back.keys, caps.keys);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(back.setaf[i], caps.setaf[i]);
  }
}

TEST(StoredTermCaps, CutOrTooSmallIsRefused) {
  platform::TermCaps caps = platform::loadTermCaps("xterm-256color");
  std::vector<uint8_t> bytes(platform::kTermCapsBytes);
  uint32_t size = 0;
  ASSERT_TRUE(platform::storeTermCaps(caps, bytes.data(), bytes.size(), size));
  // The cuts leave nothing, less than one 32-bit number, half of the data, and all but the last
  // byte.
  for (uint32_t cut : {0u, 3u, size / 2, size - 1}) {
    platform::TermCaps back;
    EXPECT_FALSE(platform::restoreTermCaps(bytes.data(), cut, back)) << cut;
  }
  uint32_t unused = 0;
  // 100 bytes cannot hold this terminal's strings, so storing must report failure and not write a
  // shortened copy.
  EXPECT_FALSE(platform::storeTermCaps(caps, bytes.data(), 100, unused));
}

TEST(StoredTermCaps, AHugeCountDoesNotReadPastTheBytes) {
  std::vector<uint8_t> bytes(64, 0);
  bytes[8] = 0xff;  // the colours' number, then texts of length 0xffffffff
  // Added to an offset in 32 bits this length wraps: 16 + 0xffffffff gives 15, which looks as if
  // it lay within the 64 bytes. The length has to be compared with the bytes that are left.
  bytes[12] = 0xff, bytes[13] = 0xff, bytes[14] = 0xff, bytes[15] = 0xff;
  platform::TermCaps back;
  EXPECT_FALSE(platform::restoreTermCaps(bytes.data(), bytes.size(), back));
}

}  // namespace
