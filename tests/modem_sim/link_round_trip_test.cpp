// Opening the link on the simulator's line, the modem's answers, and the session played
// through it; the ports and devices the link refuses.
#include <gtest/gtest.h>

#include "platform/base/event_wait.h"
#include "platform/base/settings.h"
#include "tests/modem_sim/link_fixture.h"

namespace serial = platform::serial;

TEST_F(LinkTest, CommandsAnswersAndSessionMakeTheRoundTrip) {
  writeScript("WELCOME TO THE SERVICE\n@wait\nYOU SAID IT\n");
  SimProcess sim({"--script", "session.txt"});
  ASSERT_TRUE(sim.started());
  ASSERT_TRUE(serial::serialOpen(settings())) << serial::lastError();
  EXPECT_EQ(serial::lastError(), "");
  connect();
  EXPECT_EQ(receiveUntil("\r\n"), "WELCOME TO THE SERVICE\r\n");
  // Nothing more before the caller's line.
  sleepMs(100);
  EXPECT_FALSE(serial::byteWaiting());
  ASSERT_TRUE(sendText("PILOT\r"));
  EXPECT_EQ(receiveUntil("\r\n"), "YOU SAID IT\r\n");
  EXPECT_EQ(SimProcess::received(), "ATE0\rATDT5551212\rPILOT\r");
  EXPECT_EQ(SimProcess::sent(), "WELCOME TO THE SERVICE\r\nYOU SAID IT\r\n");
  EXPECT_NE(SimProcess::events().find("connect 5551212\n"), std::string::npos);
  EXPECT_FALSE(serial::hungUp());
}

TEST_F(LinkTest, ArrivalWakesTheEventWaitFlushDropsItAndReceiveTimesOut) {
  SimProcess sim;
  ASSERT_TRUE(serial::serialOpen(settings(1))) << serial::lastError();
  ASSERT_TRUE(sendText("AT\r"));
  // The reader wakes the program's event wait.
  EXPECT_TRUE(platform::waitForEvents(3000));
  EXPECT_TRUE(serial::byteWaiting());
  sleepMs(50);
  serial::flushReceive();
  EXPECT_FALSE(serial::byteWaiting());
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(serial::receiveByte(), 0);
  double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // ticksFor(1) = 19 ticks of 1/18.2 s.
  EXPECT_GT(waited, 0.95);
  EXPECT_LT(waited, 2.0);
}

TEST_F(LinkTest, PortsOtherThanOneOrTwoAreRefused) {
  for (int port : {0, 3, -1}) {
    serial::LinkSettings s = settings();
    s.port = port;
    EXPECT_FALSE(serial::serialOpen(s)) << port;
    EXPECT_EQ(serial::lastError(),
              "No serial port " + std::to_string(port) + ": the port must be 1 or 2");
    EXPECT_FALSE(serial::sendByte('A'));
    EXPECT_EQ(serial::receiveByte(), 0);
  }
}

TEST_F(LinkTest, AnUnopenableDeviceSaysWhy) {
  struct Case {
    std::string device;
    std::string error;
  };
  ScratchDir::write("plain.txt", "not a terminal");
  const Case cases[] = {
      {"/nonexistent/ttyS9", "Unable to open /nonexistent/ttyS9: No such file or directory"},
      {"plain.txt", "Unable to use plain.txt: not a terminal device"},
  };
  for (const Case& c : cases) {
    ScratchDir::write("platform.cfg", "serial2 = " + c.device + "\n");
    platform::forgetSettings();
    serial::LinkSettings s = settings();
    s.port = 2;
    EXPECT_FALSE(serial::serialOpen(s)) << c.device;
    EXPECT_EQ(serial::lastError(), c.error);
  }
  platform::forgetSettings();
}

TEST_F(LinkTest, UnsupportedSpeedOrFramingIsRefused) {
  SimProcess sim;
  struct Case {
    int baud, dataBits, parity, stopBits;
    std::string error;
  };
  const Case cases[] = {
      {1000, 8, 0, 1, "Unsupported speed 1000 bits per second on "},
      {0, 8, 0, 1, "Unsupported speed 0 bits per second on "},
      {2400, 9, 0, 1, "Unsupported data bits 9 on "},
      {2400, 8, 3, 1, "Unsupported parity 3 on "},
      {2400, 8, 0, 3, "Unsupported stop bits 3 on "},
  };
  for (const Case& c : cases) {
    serial::LinkSettings s = settings();
    s.baud = c.baud;
    s.dataBits = c.dataBits;
    s.parity = c.parity;
    s.stopBits = c.stopBits;
    EXPECT_FALSE(serial::serialOpen(s));
    EXPECT_EQ(serial::lastError(), c.error + sim.slave());
  }
  serial::LinkSettings s = settings();
  s.baud = 2450;  // within 3 percent of 2400
  EXPECT_TRUE(serial::serialOpen(s)) << serial::lastError();
}
