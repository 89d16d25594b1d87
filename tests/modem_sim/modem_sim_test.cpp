// The simulator's own pieces: its command lines and its session scripts.
#include <gtest/gtest.h>

#include "tests/modem_sim/hayes_command.h"
#include "tests/modem_sim/session_script.h"

using modem_sim::HayesCommand;
using modem_sim::ScriptStep;

TEST(HayesCommand, ReadsWhatTheModemActsOn) {
  struct Case {
    const char* line;
    bool isAt, reset, hangUp, online;
    int echo;          // -1 not given
    const char* dial;  // null: no dial
  };
  const Case cases[] = {
      {"AT", true, false, false, false, -1, nullptr},
      {"at", true, false, false, false, -1, nullptr},
      {"ATZ", true, true, false, false, -1, nullptr},
      {"AT&C1E0M1S7=60S11=55V1X3S0=0", true, false, false, false, 0, nullptr},
      {"ATE1", true, false, false, false, 1, nullptr},
      {"ATE0E1", true, false, false, false, 1, nullptr},
      {"ATH0", true, false, true, false, -1, nullptr},
      {"ATH", true, false, true, false, -1, nullptr},
      {"ATH1", true, false, false, false, -1, nullptr},
      {"ATS0=0", true, false, false, false, -1, nullptr},
      {"AT&D2", true, false, false, false, -1, nullptr},  // not a dial
      {"ATDT5551212", true, false, false, false, -1, "5551212"},
      {"ATE0DP 1-800", true, false, false, false, 0, " 1-800"},
      {"ATD", true, false, false, false, -1, ""},
      {"ATO", true, false, false, true, -1, nullptr},
      {"HELLO", false, false, false, false, -1, nullptr},
      {"A", false, false, false, false, -1, nullptr},
      {"", false, false, false, false, -1, nullptr},
  };
  for (const Case& c : cases) {
    HayesCommand command = modem_sim::readCommand(c.line);
    EXPECT_EQ(command.isAt, c.isAt) << c.line;
    EXPECT_EQ(command.reset, c.reset) << c.line;
    EXPECT_EQ(command.hangUp, c.hangUp) << c.line;
    EXPECT_EQ(command.online, c.online) << c.line;
    EXPECT_EQ(command.echo ? int(*command.echo) : -1, c.echo) << c.line;
    EXPECT_EQ(command.dial.has_value(), c.dial != nullptr) << c.line;
    if (c.dial && command.dial) {
      EXPECT_EQ(*command.dial, c.dial) << c.line;
    }
  }
}

TEST(SessionScript, StepsOfEveryKind) {
  auto script = modem_sim::parseScript(
      "# comment\nHELLO\r\n@raw \\x13A\\r\\n\\\\\n@wait\n@pause 250\n@burst 10\n@@AT\n@# "
      "no\n@hangup\n\n");
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.steps.size(), 9u);
  EXPECT_EQ(script.steps[0].bytes, "HELLO\r\n");
  EXPECT_EQ(script.steps[1].bytes,
            "\x13"
            "A\r\n\\");
  EXPECT_EQ(script.steps[2].kind, ScriptStep::WaitLine);
  EXPECT_EQ(script.steps[3].kind, ScriptStep::Pause);
  EXPECT_EQ(script.steps[3].pauseMs, 250);
  EXPECT_EQ(script.steps[4].bytes, modem_sim::burstBytes(10));
  EXPECT_EQ(script.steps[5].bytes, "@AT\r\n");
  EXPECT_EQ(script.steps[6].bytes, "# no\r\n");
  EXPECT_EQ(script.steps[7].kind, ScriptStep::HangUp);
  EXPECT_EQ(script.steps[8].bytes, "\r\n");
}

TEST(SessionScript, BadLinesAreNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"A\n@burst x\n", "script line 2: bad burst size \"x\""},
      {"@burst -1\n", "script line 1: bad burst size \"-1\""},
      {"@pause 99999999\n", "script line 1: bad pause \"99999999\""},
      {"@raw \\q\n", "script line 1: bad escape in \"\\q\""},
      {"@raw \\x1\n", "script line 1: bad escape in \"\\x1\""},
      {"@raw \\x-1\n", "script line 1: bad escape in \"\\x-1\""},
      {"@raw end\\\n", "script line 1: bad escape in \"end\\\""},
      {"@send A\n", "script line 1: unknown directive \"@send A\""},
      {"@wait now\n", "script line 1: unknown directive \"@wait now\""},
  };
  for (auto [text, error] : cases) EXPECT_EQ(modem_sim::parseScript(text).error, error) << text;
}

TEST(SessionScript, BurstHasNoFlowControlBytesAndDoesNotRepeat) {
  std::string burst = modem_sim::burstBytes(65536);
  ASSERT_EQ(burst.size(), 65536u);
  for (char c : burst) ASSERT_TRUE(c >= ' ' && c <= '~');
  // No short period: a lost stretch of the burst would not compare equal.
  for (std::size_t period : {1u, 95u, 256u, 1024u, 4096u})
    EXPECT_NE(burst.substr(0, 1000), burst.substr(period, 1000)) << period;
}
