// briefer's call end to end against the modem-and-service simulator on a pseudo-terminal:
// what reaches the modem and in which order, the session log, the dialling line, a line
// that hangs up or a device that does not open, a service that holds the line with XOFF,
// the previous log kept by a call that never connects, and a configuration refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "briefer/tests/briefer_session.h"
#include "tests/modem_sim/session_script.h"
#include "tests/modem_sim/sim_process.h"
#include "tests/support/scratch_dir.h"

namespace {

using briefer_e2e::menuShown;
using briefer_e2e::trimmedAt;
using harness::Key;
using harness::Session;

constexpr int kCallMs = 20000;  // set-up, hang-up and reset take about six seconds of pauses
const std::string kSetUp = "ATZ\rAT&C1E0M1S7=60S11=55V1X3S0=0\r";
const std::string kHangUpAndReset = "+++ATH0\rATS0=0\rATZ\r";

// The bytes the simulator received, without the flow control the link sent.
std::string receivedText() {
  std::string text = SimProcess::received();
  std::erase_if(text, [](char c) { return c == 17 || c == 19; });
  return text;
}

// The log holds what the service sent; the modem's CONNECT, answered as the dial ends, may
// come before the flush after the dial or after it.
void expectLogHolds(const Session& s, const std::string& sent) {
  const std::string log = s.readFile("briefer.afp");
  const std::string connect = "CONNECT 2400\r\n";
  EXPECT_EQ(log.starts_with(connect) ? log.substr(connect.size()) : log, sent);
  EXPECT_EQ(log.size() - (log.starts_with(connect) ? connect.size() : 0), sent.size());
}

class BrieferCallTest : public ::testing::Test {
 protected:
  // briefer in the scratch directory, where the simulator (if any) has set serial1.
  Session& start(const std::string& config) {
    if (!config.empty()) ScratchDir::write("briefer.cfg", config);
    harness::SessionOptions options = briefer_e2e::brieferOptions();
    options.workDir = dir.path();
    session_ = std::make_unique<Session>(options);
    return *session_;
  }
  // The call's end: back in the menu.
  static bool callEnded(Session& s) {
    return s.waitUntil([&] { return menuShown(s); }, kCallMs);
  }

  ScratchDir dir;
  std::unique_ptr<Session> session_;
};

TEST_F(BrieferCallTest, KeysAndInsertStringsReachTheModemInOrderAndTheLogHoldsTheBurst) {
  ScratchDir::write(
      "session.txt",
      "@pause 300\nWELCOME TO THE BRIEFING SERVICE\n@raw FLOW\\x13 CONTROL\\x11 OFF\\r\\n\n"
      "@wait\n@burst 65536\n"
      "END OF BURST\n@wait\n@wait\nBYE\n");
  SimProcess sim({"--script", "session.txt"});
  ASSERT_TRUE(sim.started());
  Session& s = start("5551212 2400 1\nPILOT WINDS\n");
  ASSERT_TRUE(menuShown(s));
  s.type("c");
  ASSERT_TRUE(s.waitForDisplayText("WELCOME TO THE BRIEFING SERVICE", kCallMs)) << s.displayText();
  EXPECT_EQ(trimmedAt(s, 3), "Dialing 5551212 at 2400 baud on port 1");
  EXPECT_EQ(s.attr(3, 1), 10);
  const int welcomeRow = s.displayRow(4).find("WELCOME") != std::string::npos ? 4 : 5;
  EXPECT_NE(s.displayRow(welcomeRow).find("WELCOME"), std::string::npos) << s.displayText();
  EXPECT_EQ(s.attr(welcomeRow, 1), 11);
  EXPECT_FALSE(s.cursorHidden());

  s.type("ab");
  const auto pressed = std::chrono::steady_clock::now();
  s.press(Key::Ins);  // PILOT: the service answers with the burst
  // A pause of 100 ms after each of its five characters, then the carriage return.
  ASSERT_TRUE(SimProcess::waitFor([] { return receivedText().ends_with("abPILOT\r"); }));
  EXPECT_GE(std::chrono::steady_clock::now() - pressed, std::chrono::milliseconds(480));
  ASSERT_TRUE(s.waitForDisplayText("END OF BURST", kCallMs));
  s.press(Key::Ins);  // WINDS
  s.press(Key::F10);
  s.press(Key::Ins);  // PILOT again
  ASSERT_TRUE(s.waitForDisplayText("BYE", kCallMs));
  s.press(Key::End);
  ASSERT_TRUE(callEnded(s));

  EXPECT_EQ(receivedText(), kSetUp + "ATDT5551212\rabPILOT\rWINDS\rPILOT\r" + kHangUpAndReset);
  const std::string sent = SimProcess::sent();
  EXPECT_EQ(sent, "WELCOME TO THE BRIEFING SERVICE\r\nFLOW\x13 CONTROL\x11 OFF\r\n" +
                      modem_sim::burstBytes(65536) + "END OF BURST\r\nBYE\r\n");
  std::string withoutFlowControl = sent;
  std::erase_if(withoutFlowControl, [](char c) { return c == 17 || c == 19; });
  expectLogHolds(s, withoutFlowControl);
  s.type("e");
  EXPECT_EQ(s.waitExit(), 0);
}

TEST_F(BrieferCallTest, OnlyANumberDialsWithEmptyTextsAndACallGoesOnWithoutItsLog) {
  SimProcess sim;
  ASSERT_TRUE(sim.started());
  Session& s = start("5551212\n");
  std::filesystem::create_directory(dir.path() / "briefer.afp");  // cannot be created as a file
  ASSERT_TRUE(menuShown(s));
  const auto chosen = std::chrono::steady_clock::now();
  s.type("c");
  ASSERT_TRUE(s.waitForDisplayText("Dialing", kCallMs));
  // The set-up strings end with a "~" each: a second's pause apiece before the dial.
  const auto setUp = std::chrono::steady_clock::now() - chosen;
  EXPECT_GE(setUp, std::chrono::milliseconds(1950));
  EXPECT_LT(setUp, std::chrono::milliseconds(4000));
  ASSERT_TRUE(s.waitForDisplayText("Unable to log session in briefer.afp", kCallMs));
  EXPECT_EQ(trimmedAt(s, 3), "Dialing 5551212 at  baud on port");
  EXPECT_EQ(trimmedAt(s, 4), "Unable to log session in briefer.afp");
  EXPECT_EQ(s.attr(4, 1), 12);
  s.type("hi\r");
  ASSERT_TRUE(SimProcess::waitFor([] { return receivedText().ends_with("hi\r"); }));
  s.press(Key::End);
  ASSERT_TRUE(callEnded(s));
  EXPECT_EQ(receivedText(), kSetUp + "ATDT5551212\rhi\r" + kHangUpAndReset);
}

TEST_F(BrieferCallTest, ALogThatCannotBeWrittenSaysSoAndTheCallGoesOn) {
  // Past the first buffer of the log's writes, and short enough that the line stays in view;
  // the last line on a row of its own wherever the fault line broke the burst.
  ScratchDir::write("session.txt", "@pause 300\n@burst 4500\n\nEND OF BURST\n");
  SimProcess sim({"--script", "session.txt"});
  ASSERT_TRUE(sim.started());
  ScratchDir::write("briefer.cfg", "5551212 2400 1\n");
  // briefer under a file size limit of two 512-byte blocks, set by the shell that starts it.
  harness::SessionOptions options = briefer_e2e::brieferOptions();
  options.program = "/bin/sh";
  options.args = {"-c", "trap '' XFSZ; ulimit -f 2 && exec \"$0\"",
                  harness::programInBuild("briefer").string()};
  options.workDir = dir.path();
  Session s(options);
  ASSERT_TRUE(menuShown(s));
  s.type("c");
  ASSERT_TRUE(s.waitForDisplayText("END OF BURST", kCallMs)) << SimProcess::events();
  bool said = false;
  for (int row = 1; row <= 25; ++row)
    if (trimmedAt(s, row) == "Unable to log session in briefer.afp" && s.attr(row, 1) == 12)
      said = true;
  EXPECT_TRUE(said) << s.displayText();
  s.press(Key::End);
  ASSERT_TRUE(callEnded(s));
  EXPECT_EQ(receivedText(), kSetUp + "ATDT5551212\r" + kHangUpAndReset);
  EXPECT_LE(s.readFile("briefer.afp").size(), 1024u);
}

TEST_F(BrieferCallTest, ALineThatHangsUpEndsTheCallWithAClearLine) {
  // The pause lets the bytes through the device before it goes: a pseudo-terminal drops what
  // its reader had not taken when the other end closes, as a modem that loses its carrier.
  ScratchDir::write("session.txt",
                    "@pause 300\nWELCOME\n@burst 3000\n@pause 500\n@hangup\nNEVER\n");
  SimProcess sim({"--script", "session.txt"});
  ASSERT_TRUE(sim.started());
  Session& s = start("5551212 2400 1\n");
  ASSERT_TRUE(menuShown(s));
  s.type("c");
  ASSERT_TRUE(s.waitUntil([&] { return menuShown(s) && s.fileExists("briefer.afp"); }, kCallMs));
  EXPECT_TRUE(s.running());
  // Every byte sent before the line dropped was shown and logged; nothing was sent after it.
  const std::string sent = SimProcess::sent();
  EXPECT_EQ(sent, "WELCOME\r\n" + modem_sim::burstBytes(3000));
  expectLogHolds(s, sent);
  EXPECT_EQ(receivedText(), kSetUp + "ATDT5551212\r");
  // The line that says so, in the fault colour, under the last received text.
  std::string fault;
  for (int row = 4; row <= 24; ++row)
    if (s.attr(row, 1) == 12) fault = trimmedAt(s, row);
  EXPECT_TRUE(fault.starts_with("Lost the connection on " + sim.slave() + ": ")) << s.displayText();
  s.type("e");
  EXPECT_EQ(s.waitExit(), 0);
}

TEST_F(BrieferCallTest, ADeviceThatDoesNotOpenOrAPortThatIsNoneEndsTheCallAtOnce) {
  struct Case {
    std::string config, platformCfg, line;
  } cases[] = {
      {"5551212 2400 1", "serial1 = /nonexistent/ttyS9\n",
       "Unable to open /nonexistent/ttyS9: No such file or directory"},
      {"5551212 2400 3", "", "No serial port 3: the port must be 1 or 2"},
  };
  for (const Case& c : cases) {
    ScratchDir::write("platform.cfg", c.platformCfg);
    Session& s = start(c.config);
    ASSERT_TRUE(menuShown(s));
    s.type("c");
    ASSERT_TRUE(s.waitForDisplayText(c.line, 3000)) << s.displayText();
    EXPECT_EQ(trimmedAt(s, 3), c.line);
    EXPECT_EQ(s.attr(3, 1), 12);
    ASSERT_TRUE(s.waitUntil([&] { return menuShown(s); }, 3000));
    EXPECT_FALSE(s.fileExists("briefer.afp"));
    s.type("e");
    EXPECT_EQ(s.waitExit(), 0);
  }
}

// Seconds since a time point.
double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(BrieferCallTest, AHeldLineKeepsTheKeysAndEndHangsUpPastTheHoldAfterTheTimeOut) {
  // Held for two seconds while the service goes on talking, then resumed; after the next
  // line held for good.
  ScratchDir::write("session.txt",
                    "@pause 300\n@raw \\x13HELD\\r\\n\n@pause 500\nSTILL TALKING\n@pause 1500\n"
                    "@raw \\x11RESUMED\\r\\n\n@wait\n@raw \\x13STOPPED\\r\\n\n");
  SimProcess sim({"--script", "session.txt"});
  ASSERT_TRUE(sim.started());
  Session& s = start("5551212 2400 1\n");
  ASSERT_TRUE(menuShown(s));
  s.type("c");
  ASSERT_TRUE(s.waitForDisplayText("HELD", kCallMs)) << s.displayText();
  const std::string before = receivedText();
  // The queue's 256 bytes to the last, then one key too many: not sent, and said so.
  const std::string typed = "abc" + std::string(253, 'k');
  const auto typing = std::chrono::steady_clock::now();
  s.type(typed + "z");
  ASSERT_TRUE(s.waitUntil([&] {
    return trimmedAt(s, 25) == "The service stopped the line: key not sent";
  })) << s.displayText();
  EXPECT_EQ(s.attr(25, 1), 12);
  // Keys and the line are still read: no key waits out a time-out while the line is held.
  EXPECT_LT(secondsSince(typing), 1.5);
  ASSERT_TRUE(s.waitForDisplayText("STILL TALKING", kCallMs));
  EXPECT_EQ(receivedText(), before);
  ASSERT_TRUE(s.waitForDisplayText("RESUMED", kCallMs));
  ASSERT_TRUE(SimProcess::waitFor([&] { return receivedText() == before + typed; }))
      << receivedText();

  s.type("\r");
  ASSERT_TRUE(s.waitForDisplayText("STOPPED", kCallMs));
  const auto stopped = std::chrono::steady_clock::now();
  s.type("lost");  // queued behind a hold that never ends; End gives them up
  s.press(Key::End);
  ASSERT_TRUE(s.waitUntil([&] {
    return trimmedAt(s, 25) == "The service stopped the line: hanging up anyway";
  })) << s.displayText();
  // The escape goes once the hold has lasted the flow-control time-out of 10 seconds
  // (183 ticks), after the hang-up's own second of guard time.
  ASSERT_TRUE(
      SimProcess::waitFor([&] { return receivedText().find("+++") != std::string::npos; }, 14000));
  const double held = secondsSince(stopped);
  EXPECT_GE(held, 9.5);
  EXPECT_LT(held, 12.5);
  ASSERT_TRUE(callEnded(s));
  EXPECT_EQ(receivedText(), before + typed + "\r" + kHangUpAndReset);
  EXPECT_NE(SimProcess::events().find("escape"), std::string::npos);
  EXPECT_NE(SimProcess::events().find("hangup-call"), std::string::npos);
  EXPECT_LT(secondsSince(stopped), 16.0);
  EXPECT_EQ(trimmedAt(s, 25), "The service stopped the line: hanging up anyway");
  s.type("e");
  EXPECT_EQ(s.waitExit(), 0);
}

TEST_F(BrieferCallTest, ACallThatNeverConnectsKeepsThePreviousLog) {
  const std::string previous = "PREVIOUS BRIEFING\r\nWINDS ALOFT\r\n\x1a";
  struct Case {
    const char* what;
    std::vector<std::string> simOptions;
    bool pressEnd;  // the line stays up until End
    bool kill;      // briefer killed in the call
  } cases[] = {
      {"the line lost at ATZ", {"--hangup-on", "ATZ"}, false, false},
      {"the line lost at the dial", {"--hangup-on", "ATDT"}, false, false},
      {"no answer", {"--no-answer"}, true, false},
      {"answered NO CARRIER", {"--dial-answer", "NO CARRIER"}, true, false},
      {"answered BUSY", {"--dial-answer", "BUSY"}, true, false},
      {"answered NO ANSWER", {"--dial-answer", "NO ANSWER"}, true, false},
      {"answered NO DIALTONE", {"--dial-answer", "NO DIALTONE"}, true, false},
      {"answered ERROR", {"--dial-answer", "ERROR"}, true, false},
      {"briefer killed before anything came", {"--no-answer"}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir::write("briefer.afp", previous);
    ASSERT_EQ(::chmod("briefer.afp", 0640), 0);
    struct stat was {};
    ASSERT_EQ(::stat("briefer.afp", &was), 0);
    SimProcess sim(c.simOptions);
    ASSERT_TRUE(sim.started());
    Session& s = start("5551212 2400 1\n");
    ASSERT_TRUE(menuShown(s));
    s.type("c");
    ASSERT_TRUE(s.waitForDisplayText("Dialing", kCallMs));
    if (c.kill) {
      ASSERT_TRUE(SimProcess::waitFor(
          [] { return SimProcess::events().find("no-answer") != std::string::npos; }));
      s.sendSignal(SIGKILL);
      s.waitExit();
    } else {
      if (c.pressEnd) {
        ASSERT_TRUE(SimProcess::waitFor([] { return receivedText().ends_with("ATDT5551212\r"); }));
        sleepMs(300);  // the modem's answer, if any, has arrived
        s.press(Key::End);
      }
      ASSERT_TRUE(callEnded(s));
    }
    EXPECT_EQ(s.readFile("briefer.afp"), previous);
    struct stat now {};
    ASSERT_EQ(::stat("briefer.afp", &now), 0);
    EXPECT_EQ(now.st_ino, was.st_ino);
    EXPECT_EQ(now.st_mtim.tv_nsec, was.st_mtim.tv_nsec);
    EXPECT_EQ(now.st_mtim.tv_sec, was.st_mtim.tv_sec);
    // No temporary beside it, even from the killed call.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      EXPECT_FALSE(entry.path().filename().string().starts_with("briefer.afp."))
          << entry.path().filename();
    session_.reset();
  }
}

TEST_F(BrieferCallTest, ACallThatLogsReplacesTheTargetOfALinkedLog) {
  ScratchDir::write("session.txt", "@pause 300\nNEW BRIEFING\n@wait\n");
  SimProcess sim({"--script", "session.txt"});
  ASSERT_TRUE(sim.started());
  std::filesystem::create_directory(dir.path() / "shared");
  ScratchDir::write("shared/briefing.log", "OLD BRIEFING\r\n");
  std::filesystem::create_symlink("shared/briefing.log", dir.path() / "briefer.afp");
  Session& s = start("5551212 2400 1\n");
  ASSERT_TRUE(menuShown(s));
  s.type("c");
  ASSERT_TRUE(s.waitForDisplayText("NEW BRIEFING", kCallMs));
  s.press(Key::End);
  ASSERT_TRUE(callEnded(s));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "briefer.afp"));
  expectLogHolds(s, "NEW BRIEFING\r\n");
  EXPECT_EQ(s.readFile("shared/briefing.log"), s.readFile("briefer.afp"));
  s.type("e");
  EXPECT_EQ(s.waitExit(), 0);
}

TEST_F(BrieferCallTest, AConfigurationThatIsNoSmallRegularFileIsRefusedWithItsName) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    const char* line;
  } cases[] = {
      {"a FIFO", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       "briefer.cfg: not a regular file"},
      {"a link to /dev/zero",
       [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); },
       "briefer.cfg: not a regular file"},
      {"a directory", [](const auto& at) { std::filesystem::create_directory(at); },
       "briefer.cfg: not a regular file"},
      {"a file over 64 KB",
       [](const auto& at) { ScratchDir::write(at, "5551212 " + std::string(65536, 'A')); },
       "briefer.cfg: larger than 64 KB"},
  };
  SimProcess sim;
  ASSERT_TRUE(sim.started());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto at = dir.path() / "briefer.cfg";
    std::filesystem::remove_all(at);
    c.make(at);
    Session& s = start("");
    ASSERT_TRUE(menuShown(s));
    s.type("c");
    ASSERT_TRUE(s.waitForDisplayText(c.line, 3000)) << s.displayText();
    const int length = int(std::strlen(c.line));
    EXPECT_EQ(s.displayAt(12, 40 - length / 2, length), c.line);  // centred in the box
    EXPECT_EQ(s.displayAt(13, 29, 23), "Hit any key to continue");
    EXPECT_EQ(s.attr(12, 40), 30);
    s.type(" ");
    ASSERT_TRUE(menuShown(s));
    EXPECT_EQ(SimProcess::received(), "");  // nothing dialled
    s.type("e");
    EXPECT_EQ(s.waitExit(), 0);
  }
}

}  // namespace
