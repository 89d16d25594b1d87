// The PDF of a navigation-log job as poppler reads it: one page per form feed, the headings
// and box glyphs in its text, the 132-column lines inside the page.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "platform/printer/pdf_writer.h"
#include "platform/printer/tests/sample_stream.h"
#include "tests/support/scratch_dir.h"

namespace platform::printer {
namespace {

// The output of a poppler tool run on log.pdf (fixed command, file in the scratch directory).
std::string poppler(const std::string& command) {
  std::string out;
  FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
  if (!p) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
  pclose(p);
  return out;
}

class LogPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (poppler("command -v pdfinfo").empty()) GTEST_SKIP() << "poppler-utils is not installed";
    const std::string pdf = renderPdf(printer_sample::navLogStream(kLegs));
    ASSERT_FALSE(pdf.empty());
    ScratchDir::write("log.pdf", pdf);
  }
  static constexpr int kLegs = 40;  // three pages
  ScratchDir dir_;
};

TEST_F(LogPdfTest, OnePagePerFormFeedOnLetterPaper) {
  const std::string info = poppler("pdfinfo log.pdf");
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
  const std::string text = poppler("pdftotext -layout log.pdf -");
  for (const char* expected : {"SKYFARER FLIGHT PLAN", "COORDINATE", "LATTITUDE", "FROM", "TO", "ARRIVAL",
                               "WAYPOINT 039", "╔", "═", "╦", "╗", "║", "╠", "╬", "╣", "╚", "╩", "╝"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
}

TEST_F(LogPdfTest, CondensedLinesLieInsideThePage) {
  const std::string bbox = poppler("pdftotext -bbox log.pdf -");
  double pageWidth = 0, right = 0, left = 1e9;
  int words = 0;
  std::istringstream lines(bbox);
  for (std::string line; std::getline(lines, line);) {
    double xMin, xMax, w;
    if (std::sscanf(line.c_str(), " <page width=\"%lf\"", &w) == 1) pageWidth = w;
    if (std::sscanf(line.c_str(), " <word xMin=\"%lf\" yMin=\"%*f\" xMax=\"%lf\"", &xMin, &xMax) == 2) {
      right = std::max(right, xMax);
      left = std::min(left, xMin);
      ++words;
    }
  }
  ASSERT_GT(words, 100);
  EXPECT_DOUBLE_EQ(pageWidth, 612.0);
  EXPECT_GE(left, 0.0);
  EXPECT_LE(right, pageWidth);
  // 132 columns at 17.1 per inch from the quarter-inch margin: 7.72 in wide.
  EXPECT_NEAR(right - left, 132 / 17.1 * 72, 4.0);
}

}  // namespace
}  // namespace platform::printer
