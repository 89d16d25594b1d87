#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/base/cp437.h"

namespace {

TEST(Cp437, EveryCharacterHasItsOwnGlyphAndComesBack) {
  std::set<char32_t> seen;
  for (int ch = 0; ch < 256; ++ch) {
    const char32_t u = platform::cp437ToUnicode(uint8_t(ch));
    EXPECT_TRUE(seen.insert(u).second) << "glyph of " << ch << " used twice";
    uint8_t back = 0xAA;
    ASSERT_TRUE(platform::unicodeToCp437(u, back)) << ch;
    EXPECT_EQ(back, ch);
    if (ch >= 1 && ch < 32) {
      EXPECT_GE(u, 0x80u) << "control code " << ch << " needs its picture";
    }
  }
}

TEST(Cp437, TheGlyphsTheLibraryDrawsWith) {
  struct Case {
    uint8_t ch;
    const char* utf8;
  };
  for (const Case& c :
       {Case{201, "╔"},  Case{205, "═"}, Case{187, "╗"},  Case{186, "║"},      Case{200, "╚"},
        Case{188, "╝"},  Case{218, "┌"}, Case{196, "─"},  Case{191, "┐"},      Case{179, "│"},
        Case{192, "└"},  Case{217, "┘"}, Case{24, "↑"},   Case{25, "↓"},       Case{26, "→"},
        Case{27, "←"},   Case{176, "░"}, Case{177, "▒"},  Case{219, "█"},      Case{'A', "A"},
        Case{0x7F, "⌂"}, Case{1, "☺"},   Case{0xE1, "ß"}, Case{0xFF, "\u00A0"}}) {
    std::string s;
    platform::appendUtf8(s, c.ch);
    EXPECT_EQ(s, c.utf8) << int(c.ch);
  }
}

TEST(Cp437, LookAlikesAndUnknownCodePoints) {
  uint8_t ch = 0;
  EXPECT_TRUE(platform::unicodeToCp437(0x03B2, ch));  // beta typed for sharp s
  EXPECT_EQ(ch, 0xE1);
  EXPECT_TRUE(platform::unicodeToCp437(0x2126, ch));
  EXPECT_EQ(ch, 0xEA);
  for (char32_t u : {char32_t(0x20AC), char32_t(0x4E00), char32_t(0x1F600), char32_t(0x09)}) {
    EXPECT_FALSE(platform::unicodeToCp437(u, ch)) << std::hex << unsigned(u);
  }
}

TEST(Utf8, DecodesWhatItEncodesAndRefusesMalformedInput) {
  for (char32_t u :
       {char32_t(0x41), char32_t(0xE9), char32_t(0x2554), char32_t(0x1F600), char32_t(0x10FFFF)}) {
    std::string s;
    platform::appendCodePointUtf8(s, u);
    std::size_t pos = 0;
    char32_t back = 0;
    ASSERT_TRUE(platform::decodeUtf8(s, pos, back)) << std::hex << unsigned(u);
    EXPECT_EQ(back, u);
    EXPECT_EQ(pos, s.size());
  }
  for (const char* bad : {"\x80", "\xC3", "\xE2\x95", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                          "\xF4\x90\x80\x80", "\xFF", "\xE2\x28\xA1"}) {
    std::size_t pos = 0;
    char32_t u;
    EXPECT_FALSE(platform::decodeUtf8(bad, pos, u)) << bad;
    EXPECT_EQ(pos, 0u);
  }
  std::size_t pos = 3;
  char32_t u;
  EXPECT_FALSE(platform::decodeUtf8("abc", pos, u));
}

}  // namespace
