// Software flow control on the simulator's line: a flood with a peer that honours XOFF, one
// that ignores it, the peer's XOFF holding sendByte, trySendByte not waiting for it, and
// the hang-up's sending past a hold that lasts the time-out.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "tests/modem_sim/link_fixture.h"

namespace serial = platform::serial;

namespace {

// The connected byte counts at which the simulator saw XOFF ("xoff") or XON ("xon"), in order.
std::vector<std::pair<std::string, long>> flowEvents() {
  std::vector<std::pair<std::string, long>> list;
  std::istringstream in(SimProcess::events());
  std::string word;
  long count;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    if (fields >> word >> count && (word == "xoff" || word == "xon"))
      list.emplace_back(word, count);
  }
  return list;
}

bool heldSettles(long expected) {
  return SimProcess::waitFor([&] { return serial::bytesHeld() == expected; });
}

}  // namespace

TEST_F(LinkTest, FloodWithAPeerHonouringXoffKeepsEveryByteAndTheThresholds) {
  writeScript("@burst 65536\n");
  SimProcess sim({"--script", "session.txt"});
  ASSERT_TRUE(serial::serialOpen(settings())) << serial::lastError();
  connect();
  ASSERT_TRUE(SimProcess::waitFor([] { return !flowEvents().empty(); }));
  auto first = flowEvents().front();
  ASSERT_EQ(first.first, "xoff");
  // The count can pass 768 only once 769 bytes came; the simulator stops there.
  const long stopped = first.second;
  EXPECT_GT(stopped, serial::kXoffAbove);
  ASSERT_TRUE(heldSettles(std::min<long>(stopped, serial::kRingSize)));
  std::string got;
  // Taken in steps the reader keeps up with, down to a ring that holds all that is left.
  while (long(got.size()) < stopped - serial::kRingSize) {
    long step = std::min<long>(100, stopped - serial::kRingSize - long(got.size()));
    got += receiveCount(std::size_t(step));
    ASSERT_TRUE(heldSettles(std::min<long>(stopped - long(got.size()), serial::kRingSize)));
  }
  // Down to 256 held: no XON yet; one more and it goes.
  got += receiveCount(std::size_t(stopped - serial::kXonBelow - long(got.size())));
  EXPECT_EQ(serial::bytesHeld(), serial::kXonBelow);
  sleepMs(50);
  EXPECT_EQ(flowEvents().size(), 1u);
  got += receiveCount(1);
  ASSERT_TRUE(SimProcess::waitFor([] { return flowEvents().size() >= 2; }));
  EXPECT_EQ(flowEvents()[1], (std::pair<std::string, long>("xon", stopped)));
  // The rest at full speed: every byte, in order, and XOFF and XON in turn.
  got += receiveCount(65536 - got.size());
  EXPECT_EQ(got.size(), 65536u);
  // The simulator records a chunk once it has written it: wait for the record to catch up.
  EXPECT_TRUE(SimProcess::waitFor([&] { return got == SimProcess::sent(); }));
  auto events = flowEvents();
  for (std::size_t i = 0; i < events.size(); ++i)
    EXPECT_EQ(events[i].first, i % 2 ? "xon" : "xoff") << i;
  EXPECT_FALSE(serial::byteWaiting());
}

TEST_F(LinkTest, APeerIgnoringXoffLosesNoByte) {
  constexpr std::size_t kBurst = 256 * 1024;  // more than the pseudo-terminal buffers
  writeScript("@burst " + std::to_string(kBurst) + "\n");
  SimProcess sim({"--script", "session.txt", "--ignore-flow"});
  ASSERT_TRUE(serial::serialOpen(settings())) << serial::lastError();
  connect();
  ASSERT_TRUE(heldSettles(serial::kRingSize));
  sleepMs(100);
  // The reader stopped at a full ring and the line's buffer holds the rest back.
  EXPECT_EQ(serial::bytesHeld(), serial::kRingSize);
  EXPECT_LT(SimProcess::sent().size(), kBurst);
  EXPECT_NE(SimProcess::received().find(char(serial::kXoff)), std::string::npos);
  std::string got = receiveCount(kBurst);
  EXPECT_EQ(got.size(), kBurst);
  EXPECT_TRUE(SimProcess::waitFor([&] { return got == SimProcess::sent(); }));
}

TEST_F(LinkTest, ThePeersXoffHoldsSendByteUntilXon) {
  struct Case {
    const char* name;
    std::string script;
    bool sent;
    double atLeast, below;  // seconds sendByte took
  };
  const Case cases[] = {
      {"XON after 300 ms", "@raw \\x13READY\\r\\n\n@pause 300\n@raw \\x11\n", true, 0.25, 0.9},
      {"no XON: the time-out", "@raw \\x13READY\\r\\n\n", false, 0.95, 2.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeScript(c.script);
    SimProcess sim({"--script", "session.txt"});
    ASSERT_TRUE(serial::serialOpen(settings(1))) << serial::lastError();
    connect();
    ASSERT_EQ(receiveUntil("READY\r\n"), "READY\r\n");
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(serial::sendByte('x'), c.sent);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(took, c.atLeast);
    EXPECT_LT(took, c.below);
    if (c.sent)
      EXPECT_TRUE(SimProcess::waitFor([] { return SimProcess::received().ends_with("x"); }));
    else
      EXPECT_EQ(SimProcess::received().find('x'), std::string::npos);
    serial::serialClose();
  }
}

TEST_F(LinkTest, TrySendByteNeverWaitsAndSendPastHoldsEndsAHoldAtTheTimeOut) {
  writeScript(
      "@raw \\x13HELD\\r\\n\n@pause 400\n@raw \\x11FREE\\r\\n\n@wait\n@raw \\x13HELD "
      "AGAIN\\r\\n\n");
  SimProcess sim({"--script", "session.txt"});
  ASSERT_TRUE(serial::serialOpen(settings(1))) << serial::lastError();
  connect();
  ASSERT_EQ(receiveUntil("HELD\r\n"), "HELD\r\n");
  EXPECT_TRUE(serial::transmitHeld());
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(serial::trySendByte('x'), serial::SendResult::held);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  ASSERT_EQ(receiveUntil("FREE\r\n"), "FREE\r\n");
  EXPECT_FALSE(serial::transmitHeld());
  EXPECT_EQ(serial::trySendByte('y'), serial::SendResult::sent);
  EXPECT_EQ(serial::trySendByte('\r'), serial::SendResult::sent);
  ASSERT_EQ(receiveUntil("HELD AGAIN\r\n"), "HELD AGAIN\r\n");
  const auto held = std::chrono::steady_clock::now();
  // Without sendPastHolds a held byte fails at the time-out; with it the byte goes then.
  EXPECT_FALSE(serial::sendByte('n'));
  EXPECT_FALSE(serial::holdOverridden());
  serial::sendPastHolds();
  start = std::chrono::steady_clock::now();
  EXPECT_TRUE(serial::sendByte('+'));  // the hold has lasted the time-out already: at once
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  EXPECT_GE(std::chrono::steady_clock::now() - held, std::chrono::milliseconds(950));
  EXPECT_TRUE(serial::holdOverridden());
  EXPECT_TRUE(SimProcess::waitFor([] { return SimProcess::received().ends_with("y\r+"); }))
      << SimProcess::received();
  EXPECT_EQ(SimProcess::received().find_first_of("xn"), std::string::npos);
  // A new open heeds XOFF again.
  ASSERT_TRUE(serial::serialOpen(settings(1))) << serial::lastError();
  EXPECT_FALSE(serial::holdOverridden());
}

TEST_F(LinkTest, SendPastHoldsWaitsForXonUntilTheHoldHasLastedTheTimeOut) {
  struct Case {
    const char* name;
    std::string script;
    double atLeast, below;  // seconds sendByte took
    bool overridden;
  };
  const Case cases[] = {
      {"XON after 300 ms", "@raw \\x13READY\\r\\n\n@pause 300\n@raw \\x11\n", 0.25, 0.9, false},
      {"no XON", "@raw \\x13READY\\r\\n\n", 0.95, 1.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeScript(c.script);
    SimProcess sim({"--script", "session.txt"});
    ASSERT_TRUE(serial::serialOpen(settings(1))) << serial::lastError();
    connect();
    ASSERT_EQ(receiveUntil("READY\r\n"), "READY\r\n");
    serial::sendPastHolds();
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(serial::sendByte('x'));
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(took, c.atLeast);
    EXPECT_LT(took, c.below);
    EXPECT_EQ(serial::holdOverridden(), c.overridden);
    EXPECT_TRUE(SimProcess::waitFor([] { return SimProcess::received().ends_with("x"); }));
    serial::serialClose();
  }
}
