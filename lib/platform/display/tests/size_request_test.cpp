// The request that asks a terminal smaller than the display to grow, met by terminals that
// take it, ignore it, or get there by way of another size.
#include "platform/display/size_request.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace platform {
// It stands in the type's own namespace because gtest finds PrintTo by argument-dependent lookup;
// in the unnamed namespace below it would be missed.
void PrintTo(const TerminalSize& size, std::ostream* os) { *os << size.cols << " x " << size.rows; }
}  // namespace platform

namespace {

using platform::TerminalSize;

// A terminal that answers the request with the sizes it is given, one per wait, and then
// stays as it is.
class FakeTerminal : public platform::ResizableTerminal {
 public:
  FakeTerminal(TerminalSize size, std::vector<TerminalSize> answers)
      : size_(size), answers_(std::move(answers)) {}
  TerminalSize size() override { return size_; }
  void write(std::string_view bytes) override {
    written += bytes;
    // The answers begin only after a write, so a terminal that is never asked cannot change size.
    asked = true;
  }
  bool waitForResize(int ms) override {
    // The time is noted and the call returns at once, so the tests check the waits without sitting
    // through them.
    waits.push_back(ms);
    // false means that no change of size came in the time given.
    if (!asked || answers_.empty()) return false;
    size_ = answers_.front();
    answers_.erase(answers_.begin());
    return true;
  }

  std::string written;
  std::vector<int> waits;  // the time each wait was given, in ms

 private:
  TerminalSize size_;
  std::vector<TerminalSize> answers_;
  bool asked = false;
};

// Rows come first, then columns.
constexpr TerminalSize kDisplay{25, 80};
constexpr int kWaitMs = 300;

TEST(SizeRequest, ATerminalTooSmallIsAskedOnceAndCountsWhatItBecame) {
  // The request takes the larger of the found and the wanted value for each side, so 24 x 132 asks
  // for 25 rows and keeps 132 columns. The case that is large enough still has an answer ready,
  // which must stay unused.
  struct Case {
    const char* what;
    TerminalSize found;
    std::vector<TerminalSize> answers;
    const char* written;
    TerminalSize now;
  } cases[] = {
      {"80 x 24 that takes it", {24, 80}, {{25, 80}}, "\x1b[8;25;80t", {25, 80}},
      {"80 x 24 that ignores it", {24, 80}, {}, "\x1b[8;25;80t", {24, 80}},
      {"large enough: not asked", {25, 80}, {{30, 100}}, "", {25, 80}},
      {"wide but short keeps its width", {24, 132}, {{25, 132}}, "\x1b[8;25;132t", {25, 132}},
      {"tall but narrow keeps its height", {40, 72}, {{40, 80}}, "\x1b[8;40;80t", {40, 80}},
      {"another size on the way", {24, 80}, {{24, 79}, {25, 80}}, "\x1b[8;25;80t", {25, 80}},
      {"grown but still short", {20, 80}, {{24, 80}}, "\x1b[8;25;80t", {24, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeTerminal terminal(c.found, c.answers);
    const platform::SizeRequest r = platform::growTerminal(terminal, kDisplay, kWaitMs);
    EXPECT_EQ(terminal.written, c.written) << "one request at most";
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.now, c.now);
    EXPECT_EQ(r.changed(), !(c.now == c.found));
  }
}

TEST(SizeRequest, TheWaitForATerminalThatIgnoresItIsBounded) {
  FakeTerminal ignoring({24, 80}, {});
  platform::growTerminal(ignoring, kDisplay, kWaitMs);
  ASSERT_EQ(ignoring.waits.size(), 1u);
  EXPECT_LE(ignoring.waits[0], kWaitMs);
  // The wait may be a little under the full time, since some may have passed since the request,
  // but it must not be cut to half or less.
  EXPECT_GT(ignoring.waits[0], kWaitMs / 2);

  FakeTerminal stepping({24, 80}, {{24, 79}, {24, 78}, {25, 80}});
  platform::growTerminal(stepping, kDisplay, kWaitMs);
  // The first two sizes are still too short, so each leads to another wait; the third is large
  // enough and ends them.
  ASSERT_EQ(stepping.waits.size(), 3u);
  // The waits share one time limit. If each got the full time again, a terminal that kept changing
  // size could hold the program for far longer than 300 ms.
  for (size_t i = 1; i < stepping.waits.size(); ++i)
    EXPECT_LE(stepping.waits[i], stepping.waits[i - 1]) << "the time left, not the whole again";

  FakeTerminal large({25, 80}, {});
  platform::growTerminal(large, kDisplay, kWaitMs);
  EXPECT_TRUE(large.waits.empty()) << "no wait for a terminal large enough";
}

TEST(SizeRequest, TheRequestIsXtermsWindowOperation) {
  // The function encodes the size exactly as given, rows before columns; choosing what to ask for
  // is left to growTerminal.
  EXPECT_EQ(platform::resizeRequest({25, 80}), "\x1b[8;25;80t");
  EXPECT_EQ(platform::resizeRequest({24, 132}), "\x1b[8;24;132t");
}

}  // namespace
