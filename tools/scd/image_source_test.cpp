#include "tools/scd/image_source.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using screen::kScreenImageBytes, screen::ScreenImage;

namespace {

// A source of blank rows in attribute 7, with some rows or the legend replaced.
struct SourceBuilder {
  std::vector<std::string> chars = std::vector<std::string>(24, "|" + std::string(80, ' ') + "|");
  std::vector<std::string> keys = std::vector<std::string>(24, "|" + std::string(80, '.') + "|");
  std::string legend = ". = 7\n";
  std::string head = "# test image\n";

  std::string text() const {
    std::string s = head + "characters\n";
    for (const std::string& r : chars) s += r + "\n";
    s += "attributes\n";
    for (const std::string& r : keys) s += r + "\n";
    return s + "legend\n" + legend;
  }
};

std::size_t at(int row, int col) { return (std::size_t(row - 1) * 80 + std::size_t(col - 1)) * 2; }

ScreenImage parsed(const std::string& text) {
  ScreenImage image{};
  SourceError error;
  EXPECT_TRUE(parseImageSource(text, image, error)) << error.line << ": " << error.message;
  return image;
}

TEST(ImageSource, GlyphsAndKeysBecomeCellBytes) {
  SourceBuilder b;
  b.chars[0] = "|╔" + std::string(78, ' ') + "╗|";
  b.chars[12] =
      "|" + std::string(30, ' ') + "Computing Flight Plan ░▒▓█ ↑↓→←" + std::string(19, ' ') + "|";
  b.chars[23] = "|␀" + std::string(78, 'x') + "\u00A0|";
  b.keys[12] = "|" + std::string(30, '.') + std::string(21, 'A') + std::string(29, 'B') + "|";
  b.legend = ". = light-grey on black\nA = red on cyan   # the notice box\nB = 0x1E\n";
  const ScreenImage image = parsed(b.text());
  EXPECT_EQ(image[at(1, 1)], 201);
  EXPECT_EQ(image[at(1, 80)], 187);
  EXPECT_EQ(image[at(1, 1) + 1], 7);
  EXPECT_EQ(image[at(13, 31)], 'C');
  EXPECT_EQ(image[at(13, 31) + 1], 52);
  EXPECT_EQ(image[at(13, 53)], 176);
  EXPECT_EQ(image[at(13, 56)], 219);
  EXPECT_EQ(image[at(13, 58)], 24);
  EXPECT_EQ(image[at(13, 61)], 27);
  EXPECT_EQ(image[at(13, 61) + 1], 0x1E);
  EXPECT_EQ(image[at(24, 1)], 0);
  EXPECT_EQ(image[at(24, 80)], 0xFF);
}

TEST(ImageSource, AttributesByNumberOrByColourNames) {
  struct Case {
    const char* value;
    int attr;
  };
  for (const Case& c : {Case{"52", 52},
                        Case{"0x34", 52},
                        Case{"0X5f", 95},
                        Case{"red on cyan", 52},
                        Case{"white on magenta", 95},
                        Case{"yellow on blue", 30},
                        Case{"white on red blink", 207},
                        Case{"yellow on light-blue", -1},
                        Case{"light-gray on black", 7},
                        Case{"WHITE on Blue", 31},
                        Case{"dark-grey on light-grey blink", 0xF8},
                        Case{"0", 0},
                        Case{"255", 255},
                        Case{"256", -1},
                        Case{"-1", -1},
                        Case{"0x100", -1},
                        Case{"pink on black", -1},
                        Case{"white on yellow", -1},
                        Case{"white", -1},
                        Case{"white on", -1},
                        Case{"white on black flash", -1},
                        Case{"", -1},
                        Case{"5 2", -1}}) {
    SCOPED_TRACE(c.value);
    SourceBuilder b;
    b.legend = std::string(". = ") + c.value + "\n";
    ScreenImage image{};
    SourceError error;
    const bool ok = parseImageSource(b.text(), image, error);
    EXPECT_EQ(ok, c.attr >= 0) << error.message;
    if (ok) {
      EXPECT_EQ(image[1], c.attr);
    }
    if (!ok) {
      EXPECT_EQ(error.line, 53);  // head, 2 headers, 48 rows, legend header
    }
  }
}

TEST(ImageSource, MistakesAreReportedWithTheirLine) {
  struct Case {
    const char* name;
    void (*change)(SourceBuilder&);
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"short row", [](SourceBuilder& b) { b.chars[4] = "|" + std::string(79, ' ') + "|"; }, 7,
       "end with '|' after 80 columns"},
      {"long row", [](SourceBuilder& b) { b.chars[4] = "|" + std::string(81, ' ') + "|"; }, 7,
       "end with '|'"},
      {"no opening bar", [](SourceBuilder& b) { b.chars[0] = std::string(80, ' ') + "|"; }, 3,
       "start with '|'"},
      {"trailing blanks stripped",
       [](SourceBuilder& b) { b.chars[2] = std::string("|").append(10, 'x'); }, 5, "10 columns"},
      {"not a code page 437 glyph",
       [](SourceBuilder& b) { b.chars[1] = "|€" + std::string(79, ' ') + "|"; }, 4, "U+20AC"},
      {"a tab", [](SourceBuilder& b) { b.chars[1] = "|\t" + std::string(79, ' ') + "|"; }, 4,
       "control character"},
      {"broken UTF-8",
       [](SourceBuilder& b) { b.chars[1] = "|\xE2\x95" + std::string(79, ' ') + "|"; }, 4,
       "not valid UTF-8"},
      {"key not in the legend",
       [](SourceBuilder& b) { b.keys[3] = "|" + std::string(79, '.') + "Z|"; }, 31,
       "column 80: key U+005A 'Z' is not in the legend"},
      {"key given twice", [](SourceBuilder& b) { b.legend = ". = 7\n. = 8\n"; }, 54, "given twice"},
      {"equals sign as key", [](SourceBuilder& b) { b.legend = ". = 7\n  = 8\n"; }, 54,
       "cannot be a key"},
      {"hash as key starts a comment",
       [](SourceBuilder& b) {
         b.keys[0] = "|#" + std::string(79, '.') + "|";
         b.legend = ". = 7\n#= 8\n";
       },
       28, "key U+0023 '#' is not in the legend"},
      {"no equals sign", [](SourceBuilder& b) { b.legend = ". 7\n"; }, 53, "<key> = <attribute>"},
      {"a row missing", [](SourceBuilder& b) { b.keys.pop_back(); }, 51,
       "row 24 must start with '|'"},
      {"sections swapped", [](SourceBuilder& b) { b.head = "attributes\n"; }, 1,
       "expected \"characters\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SourceBuilder b;
    c.change(b);
    ScreenImage image{};
    SourceError error;
    ASSERT_FALSE(parseImageSource(b.text(), image, error));
    if (c.line) {
      EXPECT_EQ(error.line, c.line);
    }
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
  struct Cut {
    std::size_t lines;
    const char* message;
  };
  const std::string whole = SourceBuilder().text();
  for (const Cut& c :
       {Cut{0, "missing \"characters\" section"}, Cut{40, "ends after row 13 of 24"},
        Cut{26, "missing \"attributes\" section"}, Cut{51, "missing \"legend\" section"},
        Cut{52, "key U+002E '.' is not in the legend"}}) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < c.lines; ++i) end = whole.find('\n', end) + 1;
    ScreenImage image{};
    SourceError error;
    EXPECT_FALSE(parseImageSource(whole.substr(0, end), image, error)) << c.lines;
    EXPECT_NE(error.message.find(c.message), std::string::npos) << c.lines << ": " << error.message;
  }
}

TEST(ImageSource, WindowsLineEndsAByteOrderMarkCommentsAndTrailingBlanksAreFine) {
  SourceBuilder b;
  b.head = "\xEF\xBB\xBF# drawn on another machine\n\n";
  b.chars[5] = "|" + std::string(79, ' ') + "Q|   ";
  std::string text = b.text();
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  crlf.insert(crlf.find("attributes"), "# keys below\r\n\r\n");
  const ScreenImage image = parsed(crlf);
  EXPECT_EQ(image[at(6, 80)], 'Q');
}

TEST(ImageSource, FormattingAndParsingGiveBackEveryByte) {
  std::vector<ScreenImage> images(4);
  images[0].fill(0);
  for (std::size_t i = 0; i < kScreenImageBytes; ++i)
    images[1][i] = uint8_t(i / 2 % 256 ^ (i % 2 ? 0x5A : 0));
  std::mt19937 random(12345);
  for (uint8_t& b : images[2]) b = uint8_t(random());
  for (std::size_t i = 0; i < kScreenImageBytes; i += 2) {
    images[3][i] = uint8_t(" \xC9\xCD\xBB\xBA"[i / 2 % 5]);
    images[3][i + 1] = i < 1000 ? 52 : 7;
  }
  for (const ScreenImage& image : images) {
    const std::string text = formatImageSource(image);
    ScreenImage back{};
    back.fill(0xEE);
    SourceError error;
    ASSERT_TRUE(parseImageSource(text, back, error)) << error.line << ": " << error.message;
    EXPECT_EQ(back, image);
    EXPECT_EQ(formatImageSource(back), text);
  }
  const std::string text = formatImageSource(images[3]);
  EXPECT_NE(text.find("| ╔═╗║ ╔═╗"), std::string::npos);
  EXPECT_NE(text.find(". = light-grey on black\n"), std::string::npos);
  EXPECT_NE(text.find("A = red on cyan\n"), std::string::npos);
}

}  // namespace
