// The configuration's tokens: fields in order, cut to their buffers, the speed and port
// with their built-in values; and what is refused in the file's place.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "briefer/config_file.h"
#include "tests/support/scratch_dir.h"

namespace {

using briefer::BrieferConfig;
using briefer::parseBrieferConfig;

TEST(BrieferConfig, OnlyAPhoneNumberDialsAt2400OnPort1WithEmptyTexts) {
  const BrieferConfig config = parseBrieferConfig("5551234\n");
  EXPECT_EQ(config.phoneNumber, "5551234");
  EXPECT_EQ(config.baudText, "");
  EXPECT_EQ(config.portText, "");
  for (const std::string& text : config.autoSend) EXPECT_EQ(text, "");
  EXPECT_EQ(briefer::lineSpeedOf(config), 2400);
  EXPECT_EQ(briefer::portNumberOf(config), 1);
}

TEST(BrieferConfig, LineBreaksAndRunsOfBlanksSeparateTokens) {
  const BrieferConfig config =
      parseBrieferConfig("  18005551212\t9600\r\n2\n\nPILOT   WINDS\r\nLOGOFF");
  EXPECT_EQ(config.phoneNumber, "18005551212");
  EXPECT_EQ(config.baudText, "9600");
  EXPECT_EQ(config.portText, "2");
  EXPECT_EQ(config.autoSend[0], "PILOT");
  EXPECT_EQ(config.autoSend[1], "WINDS");
  EXPECT_EQ(config.autoSend[2], "LOGOFF");
  EXPECT_EQ(config.autoSend[3], "");
  EXPECT_EQ(briefer::lineSpeedOf(config), 9600);
  EXPECT_EQ(briefer::portNumberOf(config), 2);
}

TEST(BrieferConfig, OverLongTokensAreCutToTheirBuffers) {
  const std::string text = std::string(40, '5') + " " + std::string(40, '1') + " " +
                           std::string(20, '2') + " " + std::string(60, 'A') + " B";
  const BrieferConfig config = parseBrieferConfig(text);
  EXPECT_EQ(config.phoneNumber, std::string(15, '5'));
  EXPECT_EQ(config.baudText, std::string(29, '1'));
  EXPECT_EQ(config.portText, std::string(9, '2'));
  EXPECT_EQ(config.autoSend[0], std::string(49, 'A'));
  EXPECT_EQ(config.autoSend[1], "B");  // the cut part is not a token of its own
}

TEST(BrieferConfig, TokensAfterTheThirteenthAreIgnored) {
  std::string text = "555 2400 1";
  for (int i = 1; i <= 12; ++i) text += " S" + std::to_string(i);
  const BrieferConfig config = parseBrieferConfig(text);
  EXPECT_EQ(config.autoSend[0], "S1");
  EXPECT_EQ(config.autoSend[9], "S10");
}

TEST(BrieferConfig, SpeedsAndPortsOfZeroOrLessKeepTheBuiltInValues) {
  struct Case {
    const char* baud;
    const char* port;
    int speed, portNumber;
  } cases[] = {
      {"0", "0", 2400, 1},
      {"-9600", "-2", 2400, 1},
      {"fast", "two", 2400, 1},
      {"1200baud", "2nd", 1200, 2},
      {"+300", "3", 300, 3},                                           // 3 is the link's to refuse
      {"99999999999999999999", "99999999999", 2147483647, 999999999},  // the port cut to 9
  };
  for (const Case& c : cases) {
    const BrieferConfig config = parseBrieferConfig(std::string("555 ") + c.baud + " " + c.port);
    EXPECT_EQ(briefer::lineSpeedOf(config), c.speed) << c.baud;
    EXPECT_EQ(briefer::portNumberOf(config), c.portNumber) << c.port;
  }
}

TEST(BrieferConfig, EmptyFileGivesEmptyFieldsAndAMissingOneIsReported) {
  ScratchDir dir;
  BrieferConfig config;
  std::string refusal = "stale";
  EXPECT_FALSE(briefer::readBrieferConfig("briefer.cfg", config, refusal));
  EXPECT_EQ(refusal, "");  // missing: the caller's own words
  dir.write("briefer.cfg", " \n\n");
  config.phoneNumber = "stale";
  ASSERT_TRUE(briefer::readBrieferConfig("briefer.cfg", config, refusal));
  EXPECT_EQ(config.phoneNumber, "");
  dir.write("briefer.cfg", "5551234 4800\n");
  ASSERT_TRUE(briefer::readBrieferConfig("briefer.cfg", config, refusal));
  EXPECT_EQ(config.phoneNumber, "5551234");
  EXPECT_EQ(config.baudText, "4800");
}

// Only a regular file of up to 64 KB is read; anything else is refused at once, named.
TEST(BrieferConfig, AFifoADeviceADirectoryOrAnOversizedFileIsRefusedWithItsName) {
  namespace fs = std::filesystem;
  const std::string full = "5551234 4800 " + std::string(briefer::kConfigMaxBytes - 13, 'A');
  ASSERT_EQ(full.size(), briefer::kConfigMaxBytes);
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string refusal;  // "" when read
  } cases[] = {
      {"a FIFO", [] { ASSERT_EQ(::mkfifo("briefer.cfg", 0600), 0); },
       "briefer.cfg: not a regular file"},
      {"a link to /dev/zero", [] { fs::create_symlink("/dev/zero", "briefer.cfg"); },
       "briefer.cfg: not a regular file"},
      {"a directory", [] { fs::create_directory("briefer.cfg"); },
       "briefer.cfg: not a regular file"},
      {"one byte over 64 KB", [&] { ScratchDir::write("briefer.cfg", full + " "); },
       "briefer.cfg: larger than 64 KB"},
      {"exactly 64 KB", [&] { ScratchDir::write("briefer.cfg", full); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    c.make();
    BrieferConfig config;
    std::string refusal;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(briefer::readBrieferConfig("briefer.cfg", config, refusal), c.refusal.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_EQ(config.phoneNumber, c.refusal.empty() ? "5551234" : "");
  }
}

}  // namespace
