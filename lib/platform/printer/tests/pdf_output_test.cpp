// The PDF of a printer job as poppler reads it: one page per form feed, the headings and box
// glyphs in its text, the 132-column lines inside the page, and every line of the longest
// pages above the bottom margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/printer/pdf_writer.h"
#include "platform/printer/tests/pdf_text_boxes.h"
#include "platform/printer/tests/sample_stream.h"
#include "tests/support/scratch_dir.h"

namespace platform::printer {
namespace {

using printer_pdf::commandOutput;
using printer_pdf::readSheets;
using printer_pdf::Sheet;

// The printable area: from the quarter-inch top margin, 64 lines of a sixth of an inch,
// which leaves a twelfth of an inch at the bottom of the 11-inch sheet.
constexpr double kLinePt = 12;
constexpr double kTopMarginPt = 18;
constexpr double kBottomMarginPt = 6;

double lowest(const Sheet& sheet) {
  double bottom = 0;
  for (const auto& word : sheet.words) bottom = std::max(bottom, word.bottom);
  return bottom;
}

double highest(const Sheet& sheet) {
  double top = sheet.height;
  for (const auto& word : sheet.words) top = std::min(top, word.top);
  return top;
}

// The job rendered into job.pdf in a scratch directory; skipped without poppler.
class JobPdfTest : public ::testing::Test {
 protected:
  void render(const std::string& stream) {
    if (!printer_pdf::popplerInstalled()) GTEST_SKIP() << "poppler-utils is not installed";
    const std::string pdf = renderPdf(stream);
    ASSERT_FALSE(pdf.empty());
    ScratchDir::write("job.pdf", pdf);
  }
  ScratchDir dir_;
};

class LogPdfTest : public JobPdfTest {
 protected:
  void SetUp() override { render(printer_sample::navLogStream(kLegs)); }
  static constexpr int kLegs = 40;  // three pages
};

TEST_F(LogPdfTest, OnePagePerFormFeedOnLetterPaper) {
  const std::string info = commandOutput("pdfinfo job.pdf");
  int pages = 0;
  double width = 0, height = 0;
  std::istringstream lines(info);
  for (std::string line; std::getline(lines, line);) {
    std::sscanf(line.c_str(), "Pages: %d", &pages);
    std::sscanf(line.c_str(), "Page size: %lf x %lf", &width, &height);
  }
  EXPECT_EQ(pages, printer_sample::navLogPages(kLegs)) << info;
  EXPECT_EQ(pages, 3);
  EXPECT_DOUBLE_EQ(width, 612);  // US Letter
  EXPECT_DOUBLE_EQ(height, 792);
}

TEST_F(LogPdfTest, TheTextHoldsTheHeadingsAndBoxGlyphs) {
  const std::string text = commandOutput("pdftotext -layout job.pdf -");
  for (const char* expected :
       {"SKYFARER FLIGHT PLAN", "COORDINATE", "LATTITUDE", "FROM", "TO", "ARRIVAL", "WAYPOINT 039",
        "╔", "═", "╦", "╗", "║", "╠", "╬", "╣", "╚", "╩", "╝"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
}

TEST_F(LogPdfTest, CondensedLinesLieInsideThePage) {
  const std::vector<Sheet> sheets = readSheets("job.pdf");
  double right = 0, left = 1e9;
  size_t words = 0;
  for (const Sheet& sheet : sheets) {
    EXPECT_DOUBLE_EQ(sheet.width, 612.0);
    for (const auto& word : sheet.words) {
      right = std::max(right, word.right);
      left = std::min(left, word.left);
    }
    words += sheet.words.size();
  }
  ASSERT_GT(words, 100u);
  EXPECT_GE(left, 0.0);
  EXPECT_LE(right, 612.0);
  // 132 columns at 17.1 per inch from the quarter-inch margin: 7.72 in wide.
  EXPECT_NEAR(right - left, 132 / 17.1 * 72, 4.0);
}

// Each page keeps to its sheet; the first, the longest with its summary line and 18 legs,
// ends on its 61st line.
TEST_F(LogPdfTest, EveryPageEndsAboveTheBottomMargin) {
  const std::vector<Sheet> sheets = readSheets("job.pdf");
  ASSERT_EQ(sheets.size(), 3u);
  for (size_t i = 0; i < sheets.size(); ++i) {
    EXPECT_DOUBLE_EQ(sheets[i].height, 792.0);
    EXPECT_GE(highest(sheets[i]), kTopMarginPt - 0.5) << "sheet " << i;
    EXPECT_LE(lowest(sheets[i]), sheets[i].height - kBottomMarginPt) << "sheet " << i;
  }
  EXPECT_NEAR(lowest(sheets[0]), kTopMarginPt + 61 * kLinePt, kLinePt / 2);
}

// The supplement's longest page (the title and two airport pages, 82 lines) fills its sheet
// to the last line above the bottom margin and goes on at the top of the next, as on
// continuous paper; the form has a sheet of its own.
TEST_F(JobPdfTest, TheLongestSupplementPageGoesOnToTheNextSheet) {
  render(printer_sample::longestSupplementStream());
  const std::vector<Sheet> sheets = readSheets("job.pdf");
  ASSERT_EQ(sheets.size(), 3u);
  const double bottomOfArea = sheets[0].height - kBottomMarginPt;
  EXPECT_LE(lowest(sheets[0]), bottomOfArea);
  EXPECT_GT(lowest(sheets[0]), bottomOfArea - kLinePt) << "the 64th line is the last";
  const int rest = 1 + 2 * printer_sample::kLongestAirportPageLines + 1 - 64;
  EXPECT_NEAR(highest(sheets[1]), kTopMarginPt, kLinePt / 2);
  EXPECT_NEAR(lowest(sheets[1]), kTopMarginPt + rest * kLinePt, kLinePt / 2);
  EXPECT_NEAR(lowest(sheets[2]), kTopMarginPt + printer_sample::kPlanFormRows * kLinePt,
              kLinePt / 2);
}

}  // namespace
}  // namespace platform::printer
