// The line dropped under an open link: after so many bytes, or at a marker the caller sends.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>

#include "platform/base/event_wait.h"
#include "tests/modem_sim/link_fixture.h"

namespace serial = platform::serial;

namespace {

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](timeval t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

TEST_F(LinkTest, AHangUpMidSessionEndsTheLinkWithoutSpinning) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::string typed;  // sent once connected
  };
  const Case cases[] = {
      {"after 300 bytes", {"--hangup-after", "300"}, "GO\r"},
      {"on a marker", {"--hangup-on", "BYE\r"}, "BYE\r"},
  };
  // The burst waits for the caller's line: a hang-up discards what the line still holds,
  // and CONNECT must have been read before.
  writeScript("@wait\n@burst 1000\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> options = {"--script", "session.txt"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    SimProcess sim(options);
    ASSERT_TRUE(serial::serialOpen(settings(1))) << serial::lastError();
    connect();
    ASSERT_TRUE(sendText(c.typed));
    ASSERT_TRUE(SimProcess::waitFor([] { return serial::hungUp(); }));
    EXPECT_TRUE(sim.waitExit());
    EXPECT_EQ(serial::lastError(),
              "Lost the connection on " + sim.slave() + ": the device hung up");
    // What arrived before the hang-up can still be taken, and no more than was sent.
    std::string got;
    while (serial::byteWaiting()) got += char(serial::receiveByte());
    EXPECT_TRUE(SimProcess::sent().starts_with(got));

    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    EXPECT_EQ(serial::receiveByte(), 0);
    EXPECT_FALSE(serial::sendByte('A'));
    platform::waitForEvents(0);  // the hang-up's own wake-up
    EXPECT_FALSE(platform::waitForEvents(200));
    EXPECT_EQ(serial::receiveByte(), 0);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    EXPECT_LT(wall, 0.5);                      // no time-out waited for but the event wait's own
    EXPECT_LT(cpuSeconds() - cpuStart, 0.05);  // and the reader does not spin
    serial::serialClose();
    // The reason stays for the program to show after the call, until the next open.
    EXPECT_TRUE(serial::hungUp());
    EXPECT_NE(serial::lastError(), "");
    serial::LinkSettings refused = settings();
    refused.port = 3;
    EXPECT_FALSE(serial::serialOpen(refused));
    EXPECT_FALSE(serial::hungUp());
  }
}
