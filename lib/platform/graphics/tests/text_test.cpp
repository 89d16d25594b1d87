// The Hershey reader and the stroked text: sizes that fit the chart's boxes, justification.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/graphics/hershey_font.h"
#include "platform/graphics/stroke_text.h"
#include "platform/graphics/tests/pixels.h"

namespace platform::graphics {
namespace {

struct Extent {
  int left = kWidth, right = -1, top = kHeight, bottom = -1;
};
Extent inkOf(const FrameBuffer& fb, int colour) {
  Extent e;
  for (auto [x, y] : pixelsOf(fb, colour)) {
    e.left = std::min(e.left, x), e.right = std::max(e.right, x);
    e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
  }
  return e;
}

TEST(HersheyFont, ReadsRecordsAcrossContinuationLinesAndPenUps) {
  // A blank, and a glyph of two strokes whose record goes on over a second line.
  const HersheyFont font = parseJhf(
      "12345  1JZ\n"
      "    2  6MWRFRT\n"
      " RRYQZ\n");
  ASSERT_EQ(font.error, "");
  ASSERT_EQ(font.glyphs.size(), 2u);
  EXPECT_EQ(font.glyphs[0].right - font.glyphs[0].left, 16);
  const Glyph& g = font.glyphs[1];
  EXPECT_EQ(g.left, -5);
  EXPECT_EQ(g.right, 5);
  ASSERT_EQ(g.strokes.size(), 2u);
  EXPECT_EQ(g.strokes[0].size(), 2u);
  EXPECT_EQ(g.strokes[0][0].y, -12);
  EXPECT_EQ(g.strokes[1][1].x, -1);
}

TEST(HersheyFont, DamagedRecordsAreRefusedWithTheirLine) {
  const char* damaged[] = {
      "12345  1JZ\n12345  9MWRF\n",  // fewer vertices than counted
      "12345  1JZ\nabcde  1JZ\n",    // no number
      "12345  0JZ\n",                // no bounds
      "12345  2JZ\x01R\n",           // a control character as a coordinate
  };
  for (const char* text : damaged) {
    const HersheyFont font = parseJhf(text);
    EXPECT_NE(font.error, "") << text;
  }
  EXPECT_EQ(parseJhf("12345  1JZ\n12345  9MWRF\n").error, "glyph at line 2 is damaged");
}

TEST(HersheyFont, TheChartFontHasEveryPrintableCharacter) {
  const HersheyFont& font = chartFont();
  EXPECT_EQ(font.error, "");
  EXPECT_GE(font.glyphs.size(), size_t('~' - ' ' + 1));
}

TEST(StrokeText, AnAirwayNameFitsItsLabelBoxAtSizeFour) {
  FrameBuffer fb;
  fb.clearScreen();
  const TextStyle style{4, HorizontalJustify::Centre, VerticalJustify::Top};
  const int x = 300, y = 200;
  for (const char* name : {"V016", "J080", "V999", "J146"}) {
    fb.clearScreen();
    fb.setColour(11);
    fb.rectangle(x - 13, y, x + 13, y + 10);
    fb.setColour(0);
    fb.setFillColour(11);
    fb.floodFill(x + 12, y + 1, 11);
    fb.floodFill(x - 12, y + 1, 11);
    fb.setColour(5);
    drawText(fb, chartFont(), style, x, y, name);
    const Extent ink = inkOf(fb, 5);
    EXPECT_GT(ink.left, x - 13) << name;
    EXPECT_LT(ink.right, x + 13) << name;
    EXPECT_GT(ink.top, y) << name;
    EXPECT_LT(ink.bottom, y + 10) << name;
  }
  EXPECT_LE(textWidth(chartFont(), style, "V016"), 25);
  EXPECT_EQ(textHeight(style), 10);
}

TEST(StrokeText, TheLongestHelpLineFitsTheHelpBoxAtSizeFive) {
  const TextStyle style{5, HorizontalJustify::Left, VerticalJustify::Top};
  const char* line = "ALT-V = DISPLAY VICTOR AIRWAYS AT VOR UNDER MOUSE";
  FrameBuffer fb;
  fb.clearScreen();
  drawText(fb, chartFont(), style, 45, 100, line);
  const Extent ink = inkOf(fb, 15);
  EXPECT_GE(ink.left, 45);
  EXPECT_LE(ink.right, 45 + 395);
  EXPECT_LE(textWidth(chartFont(), style, line), 395);
  EXPECT_LE(textHeight(style), 13);
  // Lines 13 apart do not touch: descenders end above the next line's capitals.
  fb.clearScreen();
  drawText(fb, chartFont(), style, 0, 0, "gjpqy");
  drawText(fb, chartFont(), style, 0, 13, "EHMT");
  EXPECT_LT(inkOf(fb, 15).top, 13);
  bool gap = false;
  for (int y = 0; y < 26 && !gap; ++y) {
    bool empty = true;
    for (int x = 0; x < 200; ++x) empty = empty && fb.pixel(x, y) == 0;
    gap = empty && y > 1;
  }
  EXPECT_TRUE(gap);
}

TEST(StrokeText, JustificationPlacesTheLine) {
  struct Case {
    HorizontalJustify h;
    VerticalJustify v;
  };
  const Case cases[] = {{HorizontalJustify::Left, VerticalJustify::Top},
                        {HorizontalJustify::Left, VerticalJustify::Bottom},
                        {HorizontalJustify::Centre, VerticalJustify::Top},
                        {HorizontalJustify::Centre, VerticalJustify::Bottom}};
  for (const Case& c : cases) {
    const TextStyle style{4, c.h, c.v};
    FrameBuffer fb;
    fb.clearScreen();
    drawText(fb, chartFont(), style, 320, 240, "HELP");
    const Extent ink = inkOf(fb, 15);
    const int width = textWidth(chartFont(), style, "HELP");
    if (c.h == HorizontalJustify::Left) {
      EXPECT_GE(ink.left, 320);
      EXPECT_LE(ink.right, 320 + width);
    } else {
      EXPECT_LE(std::abs((ink.left + ink.right) / 2 - 320), 1);
    }
    if (c.v == VerticalJustify::Top) {
      EXPECT_GT(ink.top, 240);
      EXPECT_LT(ink.bottom, 240 + textHeight(style));
    } else {
      EXPECT_LE(ink.bottom, 240);
      EXPECT_GT(ink.top, 240 - textHeight(style));
    }
  }
}

// The chart's labels at the screen's edges: the longitude labels on their base line at
// y 6, the legend hanging from y 470. Each is drawn there and again 200 rows further in;
// a cut label leaves fewer pixels at the edge. At size 4 capitals and digits take 7 rows
// from the top of the capitals to the base line, and descenders 2 more.
TEST(StrokeText, TheChartsEdgeLabelsLieWhollyOnTheScreenInThePcSmallFontsRows) {
  struct Case {
    VerticalJustify v;
    int y, shift;
    const char* text;
    int top, bottom;  // the ink's rows at the edge
  };
  const Case cases[] = {{VerticalJustify::Bottom, 6, 200, "122", 0, 6},
                        {VerticalJustify::Top, 470, -200, "Public Airports", 471, 479},
                        {VerticalJustify::Top, 470, -200, "Private Airports", 471, 479},
                        {VerticalJustify::Top, 459, -200, "Runways >= 1000", 460, 468}};
  for (const Case& c : cases) {
    const TextStyle style{4, HorizontalJustify::Centre, c.v};
    FrameBuffer edge, inside;
    edge.clearScreen();
    inside.clearScreen();
    drawText(edge, chartFont(), style, 320, c.y, c.text);
    drawText(inside, chartFont(), style, 320, c.y + c.shift, c.text);
    EXPECT_EQ(pixelsOf(edge, 15).size(), pixelsOf(inside, 15).size()) << c.text;
    const Extent ink = inkOf(edge, 15);
    EXPECT_EQ(ink.top, c.top) << c.text;
    EXPECT_EQ(ink.bottom, c.bottom) << c.text;
    EXPECT_EQ(inkOf(inside, 15).top, c.top + c.shift) << c.text;
  }
}

TEST(StrokeText, StrokesAreSolidWhateverTheLineStyle) {
  const TextStyle style{5, HorizontalJustify::Left, VerticalJustify::Top};
  FrameBuffer solid, dotted;
  solid.clearScreen();
  dotted.clearScreen();
  dotted.setLineStyle(LineStyle::Dotted);
  drawText(solid, chartFont(), style, 10, 10, "ESC = EXIT PROGRAM");
  drawText(dotted, chartFont(), style, 10, 10, "ESC = EXIT PROGRAM");
  EXPECT_EQ(pixelsOf(solid, 15), pixelsOf(dotted, 15));
  EXPECT_EQ(dotted.lineStyle(), LineStyle::Dotted);
}

}  // namespace
}  // namespace platform::graphics
