// The PSF reader on fonts built here byte by byte, and the compiled-in console font.
#include "platform/graphics/psf_font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/console_font.h"

namespace {

using namespace platform::graphics;

void put16(std::string& s, uint16_t v) { s += char(v & 0xff), s += char(v >> 8); }
void put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xff);
}

// A PSF1 font of 256 glyphs of the given height; glyph g has every row g.
std::string psf1(int height, uint8_t mode, const std::string& table = "") {
  std::string s = {'\x36', '\x04', char(mode), char(height)};
  const int count = mode & 1 ? 512 : 256;
  for (int g = 0; g < count; ++g) s += std::string(size_t(height), char(g & 0xff));
  return s + table;
}

// The PSF1 table: for each of 256 glyphs its code points, then FFFF.
std::string psf1Table(const std::vector<std::vector<uint16_t>>& entries) {
  std::string t;
  for (int g = 0; g < 256; ++g) {
    if (size_t(g) < entries.size())
      for (uint16_t u : entries[size_t(g)]) put16(t, u);
    put16(t, 0xffff);
  }
  return t;
}

// A PSF2 font with `count` glyphs of width x height; each glyph's bytes are its index.
std::string psf2(uint32_t count, uint32_t width, uint32_t height, uint32_t flags,
                 const std::string& table = "", uint32_t headerSize = 32) {
  std::string s = {'\x72', '\xb5', '\x4a', '\x86'};
  const uint32_t rowBytes = (width + 7) / 8;
  put32(s, 0);
  put32(s, headerSize);
  put32(s, flags);
  put32(s, count);
  put32(s, height * rowBytes);
  put32(s, height);
  put32(s, width);
  s += std::string(headerSize - 32, '\0');
  for (uint32_t g = 0; g < count; ++g) s += std::string(height * rowBytes, char(g));
  return s + table;
}

TEST(PsfFont, ReadsPsf1GlyphsAndItsTableOfSingleCodePoints) {
  // Glyph 1 is 'A' and U+0391; glyph 2 'B', then a sequence (B + combining ring) that maps
  // nothing; glyph 3 claims 'A' too, which stays with glyph 1.
  const std::string table = psf1Table({{}, {0x41, 0x391}, {0x42, 0xfffe, 0x42, 0x30a}, {0x41}});
  const PsfFont f = parsePsf(psf1(16, 0x02, table));
  ASSERT_EQ(f.error, "");
  EXPECT_EQ(f.width, 8);
  EXPECT_EQ(f.height, 16);
  EXPECT_EQ(f.glyphCount, 256);
  EXPECT_TRUE(f.hasTable);
  EXPECT_EQ(psfGlyphOf(f, 0x41), 1);
  EXPECT_EQ(psfGlyphOf(f, 0x391), 1);
  EXPECT_EQ(psfGlyphOf(f, 0x42), 2);
  EXPECT_EQ(psfGlyphOf(f, 0x30a), -1) << "a code point of a sequence alone is not mapped";
  EXPECT_EQ(psfGlyphOf(f, 0x43), -1);
  // Glyph 0x81's rows are 1000 0001: the leftmost pixel is the high bit.
  EXPECT_TRUE(psfPixel(f, 0x81, 0, 5));
  EXPECT_FALSE(psfPixel(f, 0x81, 1, 5));
  EXPECT_TRUE(psfPixel(f, 0x81, 7, 5));
  EXPECT_FALSE(psfPixel(f, 0x81, 8, 5)) << "outside the glyph";
  EXPECT_FALSE(psfPixel(f, 256, 0, 0));
  const PsfFont wide = parsePsf(psf1(8, 0x01));
  ASSERT_EQ(wide.error, "");
  EXPECT_EQ(wide.glyphCount, 512);
  EXPECT_FALSE(wide.hasTable);
}

TEST(PsfFont, ReadsPsf2GlyphsOfAnyWidthAndItsUtf8Table) {
  // 3 glyphs 12 wide: two bytes a row. Glyph 0 is '☺' (E2 98 BA); glyph 1 'x' then a
  // sequence; glyph 2 nothing.
  std::string table =
      "\xe2\x98\xba\xff"
      "x\xfe"
      "ab\xff"
      "\xff";
  const PsfFont f = parsePsf(psf2(3, 12, 10, 1, table, 36));
  ASSERT_EQ(f.error, "");
  EXPECT_EQ(f.width, 12);
  EXPECT_EQ(f.height, 10);
  EXPECT_EQ(f.rowBytes, 2);
  EXPECT_EQ(f.bitmaps.size(), 3u * 10 * 2);
  EXPECT_EQ(psfGlyphOf(f, 0x263a), 0);
  EXPECT_EQ(psfGlyphOf(f, 'x'), 1);
  EXPECT_EQ(psfGlyphOf(f, 'a'), -1);
  // Glyph 2's bytes are 0000 0010: pixel 6 of each byte, so x = 6 and x = 14 (beyond 12).
  EXPECT_TRUE(psfPixel(f, 2, 6, 9));
  EXPECT_FALSE(psfPixel(f, 2, 7, 9));
  EXPECT_FALSE(psfPixel(f, 2, 14, 9));
  EXPECT_FALSE(psfPixel(f, 2, 6, 10));
}

TEST(PsfFont, RefusesWhatIsNotWhole) {
  const std::string goodTable = psf1Table({});
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"another magic", "\x36\x05\x00\x10"},
      {"PSF1 header cut", std::string("\x36\x04\x00", 3)},
      {"PSF1 unknown mode", psf1(16, 0x08)},
      {"PSF1 height 0", psf1(0, 0)},
      {"PSF1 glyphs cut", psf1(16, 0).substr(0, 4 + 255 * 16)},
      {"PSF1 bytes after the glyphs", psf1(16, 0) + "x"},
      {"PSF1 table cut in a glyph", psf1(16, 2, goodTable.substr(0, goodTable.size() - 2))},
      {"PSF1 table of odd length", psf1(16, 2, goodTable + "x")},
      {"PSF1 bytes after the table", psf1(16, 2, goodTable + "xx")},
      {"PSF2 header cut", psf2(1, 8, 8, 0).substr(0, 31)},
      {"PSF2 version 1",
       [] {
         std::string s = psf2(1, 8, 8, 0);
         s[4] = 1;
         return s;
       }()},
      {"PSF2 unknown flag", psf2(1, 8, 8, 2)},
      {"PSF2 no glyphs", psf2(0, 8, 8, 0)},
      {"PSF2 too many glyphs", psf2(1, 8, 8, 0).substr(0, 16) + std::string("\x01\x00\x01\x00", 4) +
                                   psf2(1, 8, 8, 0).substr(20)},
      {"PSF2 width 0", psf2(1, 0, 8, 0)},
      {"PSF2 too tall", psf2(1, 8, 65, 0)},
      {"PSF2 header larger than the file", psf2(1, 8, 8, 0).substr(0, 8) +
                                               std::string("\xff\x00\x00\x00", 4) +
                                               psf2(1, 8, 8, 0).substr(12)},
      {"PSF2 header smaller than 32",
       [] {
         std::string s = psf2(1, 8, 8, 0);
         s[8] = 16;
         return s;
       }()},
      {"PSF2 glyph bytes not its size",
       [] {
         std::string s = psf2(1, 8, 8, 0);
         s[20] = 9;
         return s;
       }()},
      {"PSF2 glyphs cut", psf2(2, 8, 8, 0).substr(0, 32 + 15)},
      {"PSF2 table cut", psf2(2, 8, 8, 1,
                              "a\xff"
                              "b")},
      {"PSF2 table bad UTF-8", psf2(1, 8, 8, 1, "\xc3\xff")},
      {"PSF2 bytes after the table", psf2(1, 8, 8, 1,
                                          "a\xff"
                                          "b")},
      {"PSF2 bytes after the glyphs", psf2(1, 8, 8, 0, "z")},
  };
  for (const Case& c : cases) {
    const PsfFont f = parsePsf(c.bytes);
    EXPECT_NE(f.error, "") << c.what;
    EXPECT_TRUE(f.bitmaps.empty()) << c.what;
    EXPECT_EQ(f.glyphCount, 0) << c.what;
  }
}

TEST(ConsoleFont, TakesTheCodePage437GlyphsByTheFontsTable) {
  // 256 glyphs 8 x 16, glyph g all rows g, mapped to U+00gg (Latin-1); the table puts 'A' on
  // glyph 7 and the IBM smiley (character 1) on glyph 200. The box glyphs (U+25xx) are
  // missing.
  std::vector<std::vector<uint16_t>> entries(256);
  for (int g = 0; g < 256; ++g)
    if (g != 'A' && g != 1) entries[size_t(g)] = {uint16_t(g)};
  entries[7] = {'A'};
  entries[200] = {0x263a};
  const ConsoleFont f = consoleFontOf(parsePsf(psf1(16, 0x02, psf1Table(entries))));
  EXPECT_EQ(f.rows['A'][3], 7);
  EXPECT_EQ(f.rows[1][15], 200);
  EXPECT_EQ(f.rows['B'][0], 'B');
  EXPECT_EQ(f.rows[0x81][0], 0xfc) << "u umlaut, U+00FC";
  EXPECT_EQ(f.rows[0][0], 0) << "character 0 is blank";
  EXPECT_EQ(f.rows[0xc4][8], 0) << "a character without a glyph is blank";
  EXPECT_NE(f.error, "");
  // Without a table the glyphs are in code page order; the wrong size is refused.
  EXPECT_EQ(consoleFontOf(parsePsf(psf1(16, 0))).rows[0xdb][9], 0xdb);
  EXPECT_NE(consoleFontOf(parsePsf(psf1(14, 0))).error, "");
  EXPECT_NE(consoleFontOf(parsePsf("junk")).error, "");
}

TEST(ConsoleFont, TheCompiledInFontHasEveryCharacterOfTheCodePage) {
  const ConsoleFont& f = consoleFont();
  ASSERT_EQ(f.error, "");
  auto blank = [&](int ch) {
    for (int y = 0; y < kGlyphHeight; ++y)
      if (f.rows[ch][y]) return false;
    return true;
  };
  EXPECT_TRUE(blank(' '));
  EXPECT_TRUE(blank(0));
  for (int ch = 1; ch < 256; ++ch)
    if (ch != ' ' && ch != 0xff) {
      EXPECT_FALSE(blank(ch)) << "character " << ch;
    }
  for (int y = 0; y < kGlyphHeight; ++y)
    EXPECT_EQ(f.rows[0xdb][y], 0xff) << "the full block, row " << y;
  // The light horizontal line of the box glyphs: one or two full rows, the others empty.
  int fullRows = 0;
  for (int y = 0; y < kGlyphHeight; ++y) {
    EXPECT_TRUE(f.rows[0xc4][y] == 0 || f.rows[0xc4][y] == 0xff) << y;
    fullRows += f.rows[0xc4][y] == 0xff;
  }
  EXPECT_GE(fullRows, 1);
  EXPECT_LE(fullRows, 2);
}

}  // namespace
