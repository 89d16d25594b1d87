#include "platform/serial/receive_ring.h"

#include <gtest/gtest.h>

#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/case_names.h"

namespace serial = platform::serial;
using serial::ReceiveRing;

namespace {

// Stores n bytes, claiming XOFF when the ring says it looks due, as the link does; how many
// XOFFs were claimed.
int storeBytes(ReceiveRing& ring, int n, bool xonXoff = true, uint8_t first = 'a') {
  int xoffs = 0;
  for (int i = 0; i < n; ++i)
    if (ring.store(uint8_t(first + i % 26), xonXoff)) xoffs += ring.claimXoff();
  return xoffs;
}

// Takes n bytes, claiming XON when due; how many XONs were claimed.
int takeBytes(ReceiveRing& ring, int n) {
  int xons = 0;
  for (int i = 0; i < n; ++i) {
    bool due = false;
    ring.take(due);
    if (due) xons += ring.claimXon();
  }
  return xons;
}

}  // namespace

TEST(ReceiveRing, XoffOnceAboveTheHighMarkAndXonOnceBelowTheLow) {
  ReceiveRing ring;
  EXPECT_EQ(storeBytes(ring, serial::kXoffAbove), 0);
  EXPECT_FALSE(ring.xoffSent());
  EXPECT_EQ(storeBytes(ring, 1), 1);  // 769 held
  EXPECT_TRUE(ring.xoffSent());
  EXPECT_EQ(storeBytes(ring, serial::kRingSize - serial::kXoffAbove - 1), 0);  // full: no second
  EXPECT_EQ(ring.room(), 0);
  EXPECT_EQ(takeBytes(ring, serial::kRingSize - serial::kXonBelow), 0);  // 256 held
  EXPECT_TRUE(ring.xoffSent());
  EXPECT_EQ(takeBytes(ring, 1), 1);  // 255 held
  EXPECT_FALSE(ring.xoffSent());
  EXPECT_EQ(takeBytes(ring, serial::kXonBelow - 1), 0);
  EXPECT_TRUE(ring.empty());
  // Between the marks nothing is asked, whichever way the count goes.
  EXPECT_EQ(storeBytes(ring, serial::kXoffAbove), 0);
  EXPECT_EQ(takeBytes(ring, serial::kXoffAbove - serial::kXonBelow), 0);
}

namespace {

// The fill levels flow control keeps, written out rather than read from the ring's constants
// so that a wrong constant fails too: XOFF once 769 bytes are held, XON once only 255 are.
constexpr int kXoffAtHeld = 769;
constexpr int kXonAtHeld = 255;

// How full the ring gets before it is emptied again.
struct FillPeak {
  int held;
};
void PrintTo(const FillPeak& peak, std::ostream* os) { *os << "filled to " << peak.held; }

// The fill levels (bytes held just after the byte went in or came out) at which each side
// said its flow-control byte was due and at which the claim succeeded. Every byte is followed
// by a claim, due or not, so a claim's own threshold shows as well as the side's.
struct FlowLevels {
  std::vector<int> xoffDue, xoffClaimed, xonDue, xonClaimed;
};

// Fills the ring one byte at a time to the peak and empties it one at a time, twice.
FlowLevels fillAndEmptyTwice(int peak) {
  ReceiveRing ring;
  FlowLevels levels;
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (int i = 0; i < peak; ++i) {
      if (ring.store('a', true)) levels.xoffDue.push_back(ring.count());
      if (ring.claimXoff()) levels.xoffClaimed.push_back(ring.count());
    }
    while (!ring.empty()) {
      bool due = false;
      ring.take(due);
      if (due) levels.xonDue.push_back(ring.count());
      if (ring.claimXon()) levels.xonClaimed.push_back(ring.count());
    }
  }
  return levels;
}

}  // namespace

class ReceiveRingFlowLevels : public testing::TestWithParam<FillPeak> {};

TEST_P(ReceiveRingFlowLevels, XoffAndXonComeAtTheirFillLevelsOnly) {
  const int peak = GetParam().held;
  const FlowLevels levels = fillAndEmptyTwice(peak);
  // Once each per cycle, and only when the ring got past the high mark.
  const std::vector<int> xoff =
      peak >= kXoffAtHeld ? std::vector<int>{kXoffAtHeld, kXoffAtHeld} : std::vector<int>{};
  const std::vector<int> xon =
      peak >= kXoffAtHeld ? std::vector<int>{kXonAtHeld, kXonAtHeld} : std::vector<int>{};
  EXPECT_EQ(levels.xoffDue, xoff);
  EXPECT_EQ(levels.xoffClaimed, xoff);
  EXPECT_EQ(levels.xonDue, xon);
  EXPECT_EQ(levels.xonClaimed, xon);
}

INSTANTIATE_TEST_SUITE_P(Peaks, ReceiveRingFlowLevels,
                         testing::Values(FillPeak{kXoffAtHeld - 1}, FillPeak{kXoffAtHeld},
                                         FillPeak{kXoffAtHeld + 1}, FillPeak{900},
                                         FillPeak{serial::kRingSize}),
                         namedAsPrinted);

TEST(ReceiveRing, FlowControlBytesSetTheFlagsAndAreNotStored) {
  ReceiveRing ring;
  ring.store(serial::kXoff, true);
  EXPECT_TRUE(ring.transmitPaused());
  EXPECT_TRUE(ring.empty());
  ring.store(serial::kXoff, true);
  EXPECT_TRUE(ring.transmitPaused());
  ring.store(serial::kXon, true);
  EXPECT_FALSE(ring.transmitPaused());
  EXPECT_TRUE(ring.empty());
  // Without flow control they are bytes like any other, and the count never asks for XOFF.
  ring.store(serial::kXoff, false);
  ring.store(serial::kXon, false);
  EXPECT_FALSE(ring.transmitPaused());
  EXPECT_EQ(ring.count(), 2);
  EXPECT_EQ(storeBytes(ring, serial::kRingSize - 2, false), 0);
  EXPECT_FALSE(ring.xoffSent());
  bool xon = false;
  EXPECT_EQ(ring.take(xon), serial::kXoff);
  EXPECT_EQ(ring.take(xon), serial::kXon);
}

TEST(ReceiveRing, ClaimsLookAtTheCountAgain) {
  ReceiveRing ring;
  storeBytes(ring, serial::kXoffAbove, true);
  EXPECT_TRUE(ring.store('x', true));  // due, not yet claimed
  EXPECT_TRUE(ring.store('y', true));  // still due
  EXPECT_FALSE(ring.xoffSent());
  takeBytes(ring, 10);  // 760 held: the claim comes too late
  EXPECT_FALSE(ring.claimXoff());
  EXPECT_FALSE(ring.xoffSent());
  storeBytes(ring, 20);  // 780 held: claimed on the way
  EXPECT_TRUE(ring.xoffSent());
  EXPECT_FALSE(ring.claimXoff());  // one outstanding at a time
  EXPECT_FALSE(ring.claimXon());   // not below the low mark
  takeBytes(ring, 780 - serial::kXonBelow);
  bool due = false;
  ring.take(due);
  EXPECT_TRUE(due);
  EXPECT_TRUE(ring.claimXon());
  EXPECT_FALSE(ring.claimXon());
}

TEST(ReceiveRing, WrapsAroundInOrder) {
  ReceiveRing ring;
  std::vector<uint8_t> got;
  uint8_t next = 0;
  // 700 in, 700 out, three times: head and tail pass the end of the ring.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 700; ++i) ring.store(uint8_t(next++ % 200 + 20), true);
    bool xon = false;
    for (int i = 0; i < 700; ++i) got.push_back(ring.take(xon));
  }
  ASSERT_EQ(got.size(), 2100u);
  for (std::size_t i = 0; i < got.size(); ++i) ASSERT_EQ(got[i], uint8_t(i % 256 % 200 + 20)) << i;
}

TEST(ReceiveRing, DrainEmptiesAndAsksForXonOnlyAfterXoff) {
  ReceiveRing ring;
  bool xon = true;
  storeBytes(ring, 100);
  ring.drain(xon);
  EXPECT_FALSE(xon);
  EXPECT_TRUE(ring.empty());
  storeBytes(ring, 900);
  ring.drain(xon);
  EXPECT_TRUE(xon);
  EXPECT_TRUE(ring.empty());
  EXPECT_TRUE(ring.claimXon());
  EXPECT_FALSE(ring.xoffSent());
  EXPECT_EQ(ring.room(), serial::kRingSize);
}

TEST(ReceiveRing, ResetClearsBothFlags) {
  ReceiveRing ring;
  storeBytes(ring, 800);
  ring.store(serial::kXoff, true);
  ring.reset();
  EXPECT_TRUE(ring.empty());
  EXPECT_FALSE(ring.xoffSent());
  EXPECT_FALSE(ring.transmitPaused());
}

// The reader and the taker on two threads, each claiming and "sending" under one lock as the
// link does: every byte comes out once, in order; the peer sees XOFF and XON in turn; and
// no XOFF is left outstanding once the ring is empty.
TEST(ReceiveRing, StoreAndTakeOnTwoThreadsLoseNothing) {
  constexpr int kBytes = 2'000'000;
  ReceiveRing ring;
  std::mutex flow;
  std::string sent;  // what the peer would see, in order
  auto settle = [&] {
    std::lock_guard lock(flow);
    if (ring.claimXoff()) sent += 'F';
    if (ring.claimXon()) sent += 'N';
  };
  std::thread reader([&] {
    for (int i = 0; i < kBytes;) {
      if (ring.room() == 0) {
        std::this_thread::yield();
        continue;
      }
      // Bytes 32 to 231: never XON or XOFF.
      if (ring.store(uint8_t(32 + i % 200), true)) settle();
      ++i;
    }
  });
  int bad = 0;
  for (int i = 0; i < kBytes;) {
    if (ring.empty()) continue;
    bool due = false;
    if (ring.take(due) != uint8_t(32 + i % 200)) ++bad;
    if (due) settle();
    ++i;
  }
  reader.join();
  EXPECT_EQ(bad, 0);
  EXPECT_TRUE(ring.empty());
  EXPECT_FALSE(ring.xoffSent());
  ASSERT_FALSE(sent.empty());
  for (std::size_t i = 0; i < sent.size(); ++i) ASSERT_EQ(sent[i], i % 2 ? 'N' : 'F') << i;
}
