// A whole call the way the dialer makes one: set-up, dial, the sample briefing with its
// winds-aloft bulletin, the escape and hang-up, the reset.
#include <gtest/gtest.h>

#include "common/winds/winds_aloft_log.h"
#include "tests/modem_sim/link_fixture.h"

namespace serial = platform::serial;

TEST_F(LinkTest, ACallThroughTheSampleBriefingLogsAForecastTheWindsReaderTakes) {
  ScratchDir::write("session.txt",
                    ScratchDir::read(NAVSUITE_SOURCE_DIR "/tests/modem_sim/briefing_session.txt"));
  SimProcess sim({"--script", "session.txt", "--guard-ms", "100"});
  ASSERT_TRUE(serial::serialOpen(settings())) << serial::lastError();
  // Echo is on until the set-up line's E0 has been read.
  ASSERT_TRUE(sendText("ATZ\r"));
  EXPECT_EQ(receiveUntil("OK\r\n"), "ATZ\rOK\r\n");
  ASSERT_TRUE(sendText("AT&C1E0M1S7=60S11=55V1X3S0=0\r"));
  EXPECT_EQ(receiveUntil("OK\r\n"), "AT&C1E0M1S7=60S11=55V1X3S0=0\rOK\r\n");
  ASSERT_TRUE(sendText("ATDT18009922537\r"));
  EXPECT_EQ(receiveUntil("\r\n"), "CONNECT 2400\r\n");

  std::string log = receiveUntil("ENTER ACCESS CODE:\r\n");
  for (const char* typed : {"N12345\r", "SECRET\r", "3\r"}) ASSERT_TRUE(sendText(typed));
  log += receiveUntil("==\r\nSELECTION:\r\n");
  ASSERT_TRUE(sendText("Q\r"));
  log += receiveUntil("GOOD BYE\r\n");
  // The simulator records a chunk once it has written it: wait for the record to catch up.
  EXPECT_TRUE(SimProcess::waitFor([&] { return log == SimProcess::sent(); }));

  sleepMs(150);
  ASSERT_TRUE(sendText("+++"));
  EXPECT_EQ(receiveUntil("OK\r\n"), "OK\r\n");
  ASSERT_TRUE(sendText("ATH0\rATS0=0\r"));
  EXPECT_EQ(receiveUntil("OK\r\nOK\r\n"), "OK\r\nOK\r\n");
  ASSERT_TRUE(sendText("ATZ\r"));
  EXPECT_EQ(receiveUntil("OK\r\n"), "OK\r\n");
  EXPECT_EQ(SimProcess::received(),
            "ATZ\rAT&C1E0M1S7=60S11=55V1X3S0=0\rATDT18009922537\rN12345\rSECRET\r3\rQ\r+++"
            "ATH0\rATS0=0\rATZ\r");
  EXPECT_EQ(SimProcess::events(), "connect 18009922537\nescape\nhangup-call\n");

  ScratchDir::write("briefer.afp", log);
  common::winds_log::WindForecast forecast;
  ASSERT_TRUE(common::winds_log::readWindsLog("briefer.afp", forecast));
  ASSERT_EQ(forecast.sets.size(), 1u);
  ASSERT_EQ(forecast.stations.size(), 4u);
  EXPECT_EQ(forecast.stations[0].ident, "ABI");
  EXPECT_EQ(forecast.stations[3].ident, "ATL");
  EXPECT_EQ(forecast.stations[0].levels[0].speed, 15);
}

// A dial answered with a result code: the code as a line of its own, then the modem is still
// in command mode and answers the next command.
TEST_F(LinkTest, ADialAnsweredWithAResultCodeStaysInCommandMode) {
  SimProcess sim({"--dial-answer", "NO CARRIER"});
  ASSERT_TRUE(serial::serialOpen(settings())) << serial::lastError();
  ASSERT_TRUE(sendText("ATE0\r"));
  EXPECT_EQ(receiveUntil("OK\r\n"), "ATE0\rOK\r\n");
  ASSERT_TRUE(sendText("ATDT5551212\r"));
  EXPECT_EQ(receiveUntil("NO CARRIER\r\n"), "\r\nNO CARRIER\r\n");
  ASSERT_TRUE(sendText("ATZ\r"));
  EXPECT_EQ(receiveUntil("OK\r\n"), "OK\r\n");
  EXPECT_EQ(SimProcess::events(), "answer NO CARRIER 5551212\n");
}
