// The shell's images keep the cells its code relies on: every field blank and drawn as
// exactly its own run of cells, the fixed "00" after the altitude, each menu button drawn
// over exactly its click run with its key and command, and blank cells wherever the plan
// summary and the airport page write their values.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "legtune/list_window.h"
#include "plandesk/form_layout.h"

using legtune::kListAttr;
using legtune::kWindowLeft;
using legtune::kWindowLines;
using legtune::kWindowRight;
using legtune::kWindowTop;
using plandesk::FormField;
using plandesk::formField;
using plandesk::kFieldCount;
using plandesk::kMenuButtonCount;
using plandesk::MenuButton;
using plandesk::menuButton;

namespace {

struct Image {
  std::vector<uint8_t> bytes;
  uint8_t ch(int row, int col) const { return bytes[size_t(((row - 1) * 80 + col - 1) * 2)]; }
  uint8_t attr(int row, int col) const { return bytes[size_t(((row - 1) * 80 + col - 1) * 2 + 1)]; }
  std::string text(int row, int first, int last) const {
    std::string s;
    for (int c = first; c <= last; ++c) s += char(ch(row, c));
    return s;
  }
  bool blank(int row, int first, int last) const {
    for (int c = first; c <= last; ++c)
      if (ch(row, c) != ' ') return false;
    return true;
  }
  int background(int row, int col) const { return (attr(row, col) >> 4) & 7; }
};

Image load(const std::string& name) {
  std::ifstream in(std::string(SCREEN_IMAGE_DIR) + "/" + name, std::ios::binary);
  return {std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {})};
}

struct Cells {
  int row, first, last;
};

// The plan form's fields, in Tab order.
const Cells kFields[] = {
    {10, 10, 13}, {10, 49, 52}, {18, 10, 79}, {19, 3, 79},  {21, 12, 21}, {21, 33, 38},
    {21, 45, 47}, {21, 57, 59}, {21, 71, 78}, {22, 14, 14}, {22, 30, 32}, {22, 48, 51},
    {22, 73, 78}, {23, 9, 35},  {23, 44, 55}, {23, 70, 76},
};

// The menu buttons: click run, the key and the start of its command, the key's scan code.
struct Button {
  Cells run;
  const char* label;
  uint8_t scanCode;
};
const Button kButtons[] = {
    {{2, 4, 25}, "ALT-X Exit", 45},    {{2, 56, 78}, "ALT-Z Dist", 44},
    {{3, 4, 25}, "ALT-S Airport", 31}, {{3, 56, 78}, "ALT-D Briefing", 32},
    {{4, 4, 14}, "F1 Help", 59},       {{4, 18, 31}, "F3 Airport", 61},
    {{4, 34, 48}, "F5 Print", 63},     {{4, 51, 65}, "F7 Defaults", 65},
    {{4, 67, 78}, "F9  Save", 67},     {{5, 4, 14}, "F2 Verify", 60},
    {{5, 18, 31}, "F4 View", 62},      {{5, 34, 48}, "F6 Reverse", 64},
    {{5, 51, 65}, "F8 Chart", 66},     {{5, 67, 78}, "F10 Recall", 68},
};

// The shell reads and clicks by its own table: it must be the one the image is drawn to.
TEST(PlanForm, ShellUsesTheCellsTheImageIsDrawnTo) {
  ASSERT_EQ(int(std::size(kFields)), kFieldCount);
  for (int i = 0; i < kFieldCount; ++i) {
    const FormField& f = formField(i);
    EXPECT_EQ(f.row, kFields[i].row) << f.name;
    EXPECT_EQ(f.firstCol, kFields[i].first) << f.name;
    EXPECT_EQ(f.lastCol, kFields[i].last) << f.name;
  }
  ASSERT_EQ(int(std::size(kButtons)), kMenuButtonCount);
  for (int i = 0; i < kMenuButtonCount; ++i) {
    const MenuButton& b = menuButton(i);
    const Button* drawn = nullptr;
    for (const Button& d : kButtons)
      if (d.run.row == b.row && d.run.first == b.firstCol) drawn = &d;
    ASSERT_NE(drawn, nullptr) << "button at row " << b.row << " column " << b.firstCol;
    EXPECT_EQ(b.lastCol, drawn->run.last) << drawn->label;
    EXPECT_EQ(b.scanCode, drawn->scanCode) << drawn->label;
  }
}

TEST(ScreenImages, AllAreWholeImagesAlsoInTheRunDirectory) {
  for (const char* name : {"amfl.scd", "afpi.scd", "afd.scd", "legtune.scd", "brieferb.scd"}) {
    EXPECT_EQ(load(name).bytes.size(), 3840u) << name;
    std::ifstream run(std::string(RUN_DIR) + "/" + name, std::ios::binary);
    std::vector<uint8_t> copy(std::istreambuf_iterator<char>(run), {});
    EXPECT_EQ(copy, load(name).bytes) << name << " in the run directory";
  }
}

TEST(PlanForm, FieldsAreBlankWellsOfExactlyTheirCells) {
  Image form = load("afpi.scd");
  ASSERT_EQ(form.bytes.size(), 3840u);
  for (const Cells& f : kFields) {
    SCOPED_TRACE("field at row " + std::to_string(f.row) + " column " + std::to_string(f.first));
    EXPECT_TRUE(form.blank(f.row, f.first, f.last)) << form.text(f.row, f.first, f.last);
    for (int c = f.first; c <= f.last; ++c) EXPECT_EQ(form.background(f.row, c), 0) << c;
    // The cells beside a field are not drawn like it, so the pilot sees where it ends; the
    // altitude's fixed pair is the one well that goes on.
    EXPECT_NE(form.background(f.row, f.first - 1), 0);
    if (f.row == 21 && f.first == 45) continue;
    if (f.last < 80) {
      EXPECT_NE(form.background(f.row, f.last + 1), 0);
    }
  }
}

TEST(PlanForm, AltitudeIsReadInFeetThroughTheFixedZeros) {
  Image form = load("afpi.scd");
  ASSERT_EQ(form.bytes.size(), 3840u);
  EXPECT_EQ(form.text(21, 48, 49), "00");
  EXPECT_EQ(form.background(21, 48), 0);
  EXPECT_NE(form.background(21, 50), 0);
}

TEST(PlanForm, MenuButtonsShowTheirKeyAndCommandOverTheirClickRun) {
  Image form = load("afpi.scd");
  ASSERT_EQ(form.bytes.size(), 3840u);
  for (const Button& b : kButtons) {
    SCOPED_TRACE(b.label);
    std::string text = form.text(b.run.row, b.run.first, b.run.last);
    EXPECT_EQ(text.find(std::string(" ") + b.label), 0u) << text;
    // Drawn over exactly the click run: one background inside, another just outside.
    int inside = form.background(b.run.row, b.run.first);
    for (int c = b.run.first; c <= b.run.last; ++c)
      EXPECT_EQ(form.background(b.run.row, c), inside);
    EXPECT_NE(form.background(b.run.row, b.run.first - 1), inside);
    EXPECT_NE(form.background(b.run.row, b.run.last + 1), inside);
  }
}

// Where the plan summary writes: the airport lines of both airports and row 16.
TEST(PlanForm, SummaryCellsAreBlankAndLabelled) {
  const Cells airportValues[] = {
      {10, 27, 31}, {11, 9, 38}, {12, 9, 30}, {12, 37, 38}, {13, 16, 23}, {13, 28, 36},
  };
  const Cells summary[] = {{16, 22, 27}, {16, 37, 39}, {16, 49, 53}, {16, 63, 68}};
  Image form = load("afpi.scd");
  ASSERT_EQ(form.bytes.size(), 3840u);
  auto labelled = [&](const Cells& r) {
    for (int c = r.first - 1; c >= std::max(2, r.first - 10); --c)
      if (std::isalpha(form.ch(r.row, c))) return true;
    return false;
  };
  for (int offset : {0, 39})
    for (Cells r : airportValues) {
      r.first += offset;
      r.last += offset;
      SCOPED_TRACE("row " + std::to_string(r.row) + " column " + std::to_string(r.first));
      EXPECT_TRUE(form.blank(r.row, r.first, r.last));
      EXPECT_EQ(form.background(r.row, r.first), 0);
    }
  for (const Cells& r : summary) {
    SCOPED_TRACE("summary column " + std::to_string(r.first));
    EXPECT_TRUE(form.blank(r.row, r.first, r.last));
    EXPECT_TRUE(labelled(r));
  }
  // Row 13's longitude is labelled on the same line as the latitude; the rest by a word.
  for (int row : {10, 11, 12, 13}) EXPECT_TRUE(labelled({row, 9, 9})) << row;
}

TEST(AirportPage, ValueCellsAreBlank) {
  // Left half; the right half is the same 39 columns further on.
  const Cells values[] = {
      {3, 10, 13}, {3, 22, 27}, {3, 36, 36}, {4, 9, 38},  {5, 9, 30},  {5, 36, 37}, {6, 16, 23},
      {6, 28, 36}, {7, 8, 10},  {7, 24, 39}, {8, 11, 13}, {8, 27, 31}, {10, 3, 39}, {11, 3, 39},
      {12, 3, 39}, {13, 3, 39}, {14, 3, 39}, {15, 3, 39}, {16, 3, 39}, {18, 9, 39}, {19, 9, 39},
      {20, 9, 23}, {21, 9, 23}, {22, 9, 39}, {23, 9, 39},
  };
  Image page = load("afd.scd");
  ASSERT_EQ(page.bytes.size(), 3840u);
  for (int offset : {0, 39})
    for (Cells r : values) {
      r.first += offset;
      r.last += offset;
      SCOPED_TRACE("row " + std::to_string(r.row) + " columns " + std::to_string(r.first) + "-" +
                   std::to_string(r.last));
      EXPECT_TRUE(page.blank(r.row, r.first, r.last)) << page.text(r.row, r.first, r.last);
      // Values are written yellow on black: the cells around them look the same.
      for (int c = r.first; c <= r.last; ++c) EXPECT_EQ(page.background(r.row, c), 0);
    }
}

TEST(TitleScreen, ShowsTheSuitesName) {
  Image title = load("amfl.scd");
  ASSERT_EQ(title.bytes.size(), 3840u);
  std::string all;
  for (int row = 1; row <= 24; ++row) all += title.text(row, 1, 80);
  EXPECT_NE(all.find("F L I G H T"), std::string::npos);
}

// The editor prints its rows into the list window and reads the wind fields back from it:
// the window is blank in the rows' colour, and so are the ident column and the wind fields.
TEST(WaypointList, TheListWindowIsBlankInTheRowsColour) {
  Image list = load("legtune.scd");
  ASSERT_EQ(list.bytes.size(), 3840u);
  for (int row = kWindowTop; row < kWindowTop + kWindowLines; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_TRUE(list.blank(row, 1, 80));
    for (int col = kWindowLeft; col <= kWindowRight; ++col)
      EXPECT_EQ(list.attr(row, col), kListAttr) << col;
  }
}

// The dialer writes the log's date at row 1, columns 11-24, and its lines in yellow on black
// into rows 2-24, whose rows it clears and scrolls in that colour.
TEST(LogBrowser, TheDateCellsAndTheWindowAreBlank) {
  Image browser = load("brieferb.scd");
  ASSERT_EQ(browser.bytes.size(), 3840u);
  EXPECT_TRUE(browser.blank(1, 11, 24));
  for (int row = 2; row <= 24; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_TRUE(browser.blank(row, 1, 80));
    for (int col = 1; col <= 80; ++col) EXPECT_EQ(browser.attr(row, col), 14) << col;
  }
}

}  // namespace
