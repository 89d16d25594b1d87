#include "platform/printer/page_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/base/cp437.h"
#include "platform/printer/escp_sequence.h"
#include "platform/printer/tests/sample_stream.h"

namespace platform::printer {
namespace {

std::string utf8(const std::u32string& text) {
  std::string out;
  for (char32_t u : text) appendCodePointUtf8(out, u);
  return out;
}

// The text of one line as printed from left to right, blanks where nothing was printed.
std::string lineText(const Page& page, int line) {
  std::u32string text;
  for (const TextRun& run : page.runs) {
    if (run.line != line) continue;
    const double pitch = run.condensed ? kCondensedPerInch : kPicaPerInch;
    std::size_t column = std::size_t(std::lround(run.x * pitch));
    if (text.size() < column + run.text.size()) text.resize(column + run.text.size(), U' ');
    text.replace(column, run.text.size(), run.text);
  }
  return utf8(text);
}

TEST(PageLayout, PagesFollowTheFormFeeds) {
  struct Case {
    const char* stream;
    std::size_t pages;
  } cases[] = {
      {"", 1},  // an empty job is one blank sheet
      {"A", 1},
      {"\x0c"
       "A",
       1},  // a job starts with a form feed: no blank first sheet
      {"\x1b@\r\n\x0c"
       "A",
       1},  // set-up bytes and line ends print nothing
      {"\x0c"
       "A\x0c"
       "B",
       2},
      {"A\x0c", 1},  // a trailing form feed leaves no blank last sheet
      {"\x0c"
       "A\x0c\x0c"
       "B",
       3},  // a blank sheet asked for between pages stays
      {"A\x0c\x0c", 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(layoutPages(c.stream).size(), c.pages) << '"' << c.stream << '"';
}

TEST(PageLayout, TheLogHasOnePagePerFormFeed) {
  for (int legs : {1, 18, 19, 35, 36, 150}) {
    const std::string stream = printer_sample::navLogStream(legs);
    EXPECT_EQ(layoutPages(stream).size(), std::size_t(printer_sample::navLogPages(legs)))
        << legs << " legs";
    EXPECT_EQ(std::count(stream.begin(), stream.end(), '\x0c'), printer_sample::navLogPages(legs));
  }
}

TEST(PageLayout, LinesCarryTheirTextAndPitch) {
  const std::vector<Page> pages = layoutPages(
      "\x0c\x0f"
      "AB\r\nCD\x12"
      "EF\r\n\x0f\xc9\xcd\xbb\r\n\x12xyz");
  ASSERT_EQ(pages.size(), 1u);
  const Page& page = pages[0];
  ASSERT_EQ(page.runs.size(), 5u);
  EXPECT_TRUE(page.runs[0].condensed);
  EXPECT_EQ(utf8(page.runs[0].text), "AB");
  // "CD" condensed, then "EF" at pica from where CD ended.
  EXPECT_EQ(page.runs[1].line, 1);
  EXPECT_TRUE(page.runs[1].condensed);
  EXPECT_FALSE(page.runs[2].condensed);
  EXPECT_DOUBLE_EQ(page.runs[2].x, 2 / kCondensedPerInch);
  EXPECT_EQ(lineText(page, 2), "╔═╗");
  EXPECT_FALSE(page.runs[4].condensed);
  EXPECT_EQ(lineText(page, 3), "xyz");
}

TEST(PageLayout, CarriageReturnOverprintsAndLineFeedKeepsTheColumn) {
  const Page page = layoutPages("ABCD\rxy\nZ")[0];
  EXPECT_EQ(lineText(page, 0), "xyCD");
  EXPECT_EQ(lineText(page, 1), "  Z");  // LF alone: down a line, same column
}

TEST(PageLayout, CondensedLogLinesFitTheWidth) {
  for (const Page& page : layoutPages(printer_sample::navLogStream(40))) {
    for (const TextRun& run : page.runs) {
      const double pitch = run.condensed ? kCondensedPerInch : kPicaPerInch;
      EXPECT_LE(run.x + double(run.text.size()) / pitch, kLineWidthIn + 1e-9);
      EXPECT_EQ(run.x, 0.0) << "a log line wrapped";
    }
  }
  const Page first = layoutPages(printer_sample::navLogStream(1))[0];
  EXPECT_EQ(lineText(first, 2).substr(0, 3), "╔");
  EXPECT_EQ(lineText(first, 3).size(), 120u + 12 * 3);  // 120 ASCII characters and twelve ║
}

TEST(PageLayout, LongLinesWrapAndLongPagesContinue) {
  const Page wide = layoutPages(std::string(81, 'W'))[0];
  EXPECT_EQ(lineText(wide, 0), std::string(80, 'W'));
  EXPECT_EQ(lineText(wide, 1), "W");
  EXPECT_EQ(layoutPages(std::string(138, 'c').insert(0, "\x0f"))[0].runs.size(), 2u);  // 137 fit

  std::string tall;
  for (int i = 0; i < kLinesPerPage + 1; ++i) tall += "L\r\n";
  const std::vector<Page> pages = layoutPages(tall);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(lineText(pages[1], 0), "L");
}

TEST(PageLayout, Codepage437MapsToTheDisplayGlyphs) {
  const Page page = layoutPages("\xb3\xba\xc4\xdb\xb0\x81\xe1\xf8")[0];
  EXPECT_EQ(lineText(page, 0), "│║─█░üß°");
}

TEST(PageLayout, ControlBytesPrintNothing) {
  const Page page =
      layoutPages(std::string("a\x00\x07\x0b\x7f"
                              "b\tc\x08"
                              "d",
                              10))[0];
  EXPECT_EQ(lineText(page, 0), "ab      d");  // tab to column 8, backspace over the c
}

TEST(EscSequence, SkipsTheCodeAndItsParameters) {
  struct Case {
    std::string stream;
    const char* printed;
  } cases[] = {
      {"\x1b@A", "A"},  // reset
      {"\x1b!\x41"
       "A",
       "A"},  // master select, its byte not printed
      {"\x1bx\x01"
       "A",
       "A"},  // letter quality
      {std::string("\x1b"
                   "C\x00\x0b"
                   "A",
                   5),
       "A"},  // page length in inches
      {"\x1b"
       "C\x42"
       "A",
       "A"},  // page length in lines
      {std::string("\x1b$\x10\x00"
                   "A",
                   5),
       "A"},  // absolute position
      {std::string("\x1bK\x03\x00"
                   "xyzA",
                   8),
       "A"},  // 3 columns of bit image
      {std::string("\x1b*\x21\x02\x00"
                   "123456A",
                   12),
       "A"},  // 24-dot mode: 3 bytes a column
      {std::string("\x1b(U\x01\x00\x0a"
                   "A",
                   7),
       "A"},  // extended command with its data
      {std::string("\x1b"
                   "D\x08\x10\x00"
                   "A",
                   6),
       "A"},                    // tab stops to NUL
      {"\x1b~A", "~A"},         // unknown: only the ESC goes
      {"A\x1b", "A"},           // cut off at the end
      {"A\x1bK\xff\xff", "A"},  // a bit image longer than the stream
  };
  for (const Case& c : cases) EXPECT_EQ(lineText(layoutPages(c.stream)[0], 0), c.printed);
}

TEST(EscSequence, NeverRunsPastTheStream) {
  for (std::string s : {std::string("\x1b"), std::string("\x1b*"), std::string("\x1b*\x48\xff"),
                        std::string("\x1b"
                                    "D"),
                        std::string("\x1b(x\xff\xff")})
    EXPECT_LE(escSequenceLength(s), s.size());
  EXPECT_EQ(escSequenceLength(std::string("\x1b"
                                          "D"
                                          "0123456789012345678901234567890123456789",
                                          42)),
            35u);
}

}  // namespace
}  // namespace platform::printer
