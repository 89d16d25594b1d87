// F2 on the headless chart, run on a terminal so that the text screen of the search can be
// read from the display memory: the listing of the matches with its closing line, Escape at
// the page prompt, and the chart drawn again afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "aerodata/airport_file.h"
#include "aerodata/decode_tables.h"
#include "aerodata/record_encode.h"
#include "mapdeck/tests/chart_frames.h"
#include "mapdeck/tests/text_frames.h"
#include "tests/harness/program_session.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace mapdeck::testing {
namespace {

namespace fs = std::filesystem;
namespace layout = aerodata::layout;

// The listing lines of the records of "apt.dat" whose name or city holds the text.
std::vector<std::string> expectedMatches(const std::string& text) {
  const std::string apt = ScratchDir::read("apt.dat");
  std::vector<std::string> lines;
  for (std::size_t at = 0; at + layout::airport::kSize <= apt.size();
       at += layout::airport::kSize) {
    unsigned char bytes[layout::airport::kSize];
    apt.copy(reinterpret_cast<char*>(bytes), layout::airport::kSize, at);
    const aerodata::AirportRecord a = aerodata::decodeAirport(bytes);
    if (a.name.find(text) == std::string::npos && a.city.find(text) == std::string::npos) continue;
    char line[120];
    std::snprintf(line, sizeof line, "%-4.4s %-42.42s %-.26s, %s", a.ident.c_str(), a.name.c_str(),
                  a.city.c_str(), aerodata::stateText(a.stateIndex));
    lines.push_back(line);
  }
  return lines;
}

class ChartSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(buildFixtureData(dir_.path().string()), "");
    // 23 airports of one town, one more than a page.
    std::string apt = ScratchDir::read("apt.dat");
    for (int i = 0; i < 23; ++i) {
      aerodata::AirportRecord a;
      a.ident = std::string("P").append(std::to_string(100 + i));
      a.name = "PAGE FIELD " + std::to_string(i);
      a.city = "PAGETOWN";
      a.stateIndex = 3;
      apt += aerodata::encodeAirport(a);
    }
    ScratchDir::write("apt.dat", apt);
    ScratchDir::write("apt.loc", "\r\nKFIX  37.5000  122.0000 0 1 8683\r\n");
    ScratchDir::write("apt.ldx", "37 122 2\r\n");
    ScratchDir::write("nav.loc", "FXA  38.5000  122.5000 15\r\n");
    ScratchDir::write("nav.ldx", "38 0\r\n");
  }

  // Runs the chart on a terminal with the events; the text screen as the program left it.
  void run(const std::vector<std::string>& events) {
    std::string script;
    for (const std::string& e : events) script += e + "\n";
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir_.path()))
      if (entry.is_regular_file()) files.push_back(entry.path());
    session_ = std::make_unique<harness::Session>(harness::SessionOptions{
        .program = "mapdeck",
        .args = {"KFIX"},
        .files = {{"platform.cfg", "graphics = headless .\n"}, {"events", script}},
        .copyFiles = files});
    ASSERT_EQ(session_->waitExit(20000), std::optional<int>(0));
  }
  std::optional<Frame> frame(int n) const {
    char name[16];
    std::snprintf(name, sizeof name, "%04d.png", n);
    return readFrame((session_->dir() / name).string());
  }
  std::string row(int r) const {
    std::string s = session_->displayRow(r);
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }

  ScratchDir dir_;
  std::unique_ptr<harness::Session> session_;
};

TEST_F(ChartSearch, ListsTheMatchesWithTheClosingLineThenRedrawsTheChart) {
  run({"key F2", "text paxton", "key Enter", "key Up"});
  const std::vector<std::string> matches = expectedMatches("PAXTON");
  ASSERT_EQ(matches.size(), 2u) << "the fixture's two Paxton airports";
  EXPECT_EQ(row(1), "Searching PAXTON");
  for (std::size_t i = 0; i < matches.size(); ++i) EXPECT_EQ(row(int(i) + 2), matches[i]);
  EXPECT_EQ(row(int(matches.size()) + 2), "");
  EXPECT_EQ(session_->displayAt(25, 29, 24), " ►Hit Any Key to Return◄");
  // The listing's frame is the text screen; the closing line took the key, and the chart
  // came back as it was first drawn.
  const std::optional<Frame> first = frame(0), listing = frame(3), after = frame(4);
  ASSERT_TRUE(first && listing && after);
  EXPECT_EQ(textRows(listing->pixels, 0, 0),
            textRows(textFrame({{0, 0, "Searching PAXTON"}}, 24, 0), 0, 0));
  EXPECT_EQ(*after, *first);
}

TEST_F(ChartSearch, EscapeAtThePagePromptReturnsAtOnce) {
  run({"key F2", "text pagetown", "key Enter", "key Escape", "key Up", "key Down"});
  const std::vector<std::string> matches = expectedMatches("PAGETOWN");
  ASSERT_EQ(matches.size(), 23u);
  EXPECT_EQ(row(1), "Searching PAGETOWN");
  for (int i = 0; i < 22; ++i) EXPECT_EQ(row(i + 2), matches[std::size_t(i)]);
  EXPECT_EQ(row(25), "                Any key to continue. ESC to quit search")
      << "no closing line";
  const std::optional<Frame> first = frame(0), back = frame(4), up = frame(5), down = frame(6);
  ASSERT_TRUE(first && back && up && down);
  EXPECT_EQ(*back, *first) << "the chart is redrawn";
  EXPECT_NE(*up, *first) << "the next key moves the chart";
  EXPECT_EQ(*down, *first);
}

TEST_F(ChartSearch, EscapeAtAnEmptyPromptGivesUp) {
  run({"key F2", "key Escape", "key Up"});
  EXPECT_EQ(row(1), "Enter Search data:");
  const std::optional<Frame> first = frame(0), back = frame(2), up = frame(3);
  ASSERT_TRUE(first && back && up);
  EXPECT_EQ(*back, *first);
  EXPECT_NE(*up, *first);
}

}  // namespace
}  // namespace mapdeck::testing
