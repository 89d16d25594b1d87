// platform.cfg: good files give their values and the defaults stand for the rest; a bad
// line is refused with the file and the line named, and a program ends with status 255.
#include "platform/base/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "tests/support/case_names.h"
#include "tests/support/scratch_dir.h"

namespace {

struct GoodCase {
  const char* text;
  const char* name;
  const char* value;
};

void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name << " " << c.value; }

class GoodSettings : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodSettings, GiveTheirValue) {
  const GoodCase& c = GetParam();
  platform::SettingsText parsed = platform::parseSettings(c.text, "platform.cfg");
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.settings.size(), 1u);
  EXPECT_EQ(parsed.settings[0].name, c.name);
  EXPECT_EQ(parsed.settings[0].value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GoodSettings,
    ::testing::Values(GoodCase{"printer = pdf /tmp/out\n", "printer", "pdf /tmp/out"},
                      GoodCase{"  serial1=/dev/ttyUSB0", "serial1", "/dev/ttyUSB0"},
                      GoodCase{"# a comment\n\n\tgraphics =  window  \r\n", "graphics", "window"},
                      GoodCase{"printer = command lp -o raw # not a comment\n", "printer",
                               "command lp -o raw # not a comment"},
                      GoodCase{"serial2 = a=b\n", "serial2", "a=b"}),
    namedAsPrinted);

struct BadCase {
  const char* text;
  const char* error;
};

// The error without the file's name: "line 3: unknown setting "printr"".
void PrintTo(const BadCase& c, std::ostream* os) {
  *os << std::string_view(c.error).substr(std::string_view("platform.cfg ").size());
}

class BadSettings : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSettings, AreRefusedWithFileAndLine) {
  platform::SettingsText parsed = platform::parseSettings(GetParam().text, "platform.cfg");
  EXPECT_EQ(parsed.error, GetParam().error);
  EXPECT_TRUE(parsed.settings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadSettings,
    ::testing::Values(
        BadCase{"# devices\nprinter = pdf .\nprintr = pdf .\n",
                "platform.cfg line 3: unknown setting \"printr\""},
        BadCase{"printer\n", "platform.cfg line 1: \"printer\" is not \"name = value\""},
        BadCase{"\n\n = x\n", "platform.cfg line 3: a setting without a name"},
        BadCase{"graphics =\n", "platform.cfg line 1: \"graphics\" without a value"},
        BadCase{"serial1 = /dev/a\nserial1 = /dev/b\n",
                "platform.cfg line 2: \"serial1\" is set twice"},
        BadCase{"bad\x1b[2J = 1\n", "platform.cfg line 1: unknown setting \"bad\\x1B[2J\""},
        BadCase{"caf\xc3\xa9\x7f\r\x01 = 1\n",
                "platform.cfg line 1: unknown setting \"caf\\xC3\\xA9\\x7F\\x0D\\x01\""}),
    namedAsPrinted);

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override { platform::forgetSettings(); }
  void TearDown() override { platform::forgetSettings(); }
  void write(const char* text) { std::ofstream(platform::kSettingsFile) << text; }
  ScratchDir dir{"settings-"};
};

TEST_F(SettingsFile, MissingMeansTheDefaults) {
  EXPECT_EQ(platform::setting("serial1"), "/dev/ttyS0");
  EXPECT_EQ(platform::setting("serial2"), "/dev/ttyS1");
  EXPECT_EQ(platform::setting("graphics"), "");
}

TEST_F(SettingsFile, GivenValuesOverrideTheDefaults) {
  write("serial2 = /dev/pts/7\n");
  EXPECT_EQ(platform::setting("serial2"), "/dev/pts/7");
  EXPECT_EQ(platform::setting("serial1"), "/dev/ttyS0");
}

TEST_F(SettingsFile, ABadLineEndsTheProgramWithStatus255) {
  write("graphics = window\nmodem speed 2400\n");
  EXPECT_EXIT(platform::checkSettings(), ::testing::ExitedWithCode(255),
              "platform.cfg line 2: \"modem speed 2400\" is not \"name = value\"");
}

TEST_F(SettingsFile, ADanglingLinkIsRefusedNotTakenForNoFile) {
  ASSERT_EQ(symlink("gone.cfg", platform::kSettingsFile), 0);
  EXPECT_EXIT(platform::checkSettings(), ::testing::ExitedWithCode(255),
              "^platform.cfg: a symbolic link to a missing file\n$");
}

TEST_F(SettingsFile, TheLineOfASettingIsNamed) {
  write("# devices\n\nserial1 = /dev/a\nprinter = pdf .\n");
  EXPECT_EQ(platform::settingLine("printer"), "platform.cfg line 4");
  EXPECT_EQ(platform::settingLine("serial1"), "platform.cfg line 3");
  EXPECT_EQ(platform::settingLine("graphics"), "");
}

TEST_F(SettingsFile, OnlyARegularFileIsRead) {
  ASSERT_EQ(mkfifo(platform::kSettingsFile, 0644), 0);  // would block an ordinary open
  EXPECT_EXIT(platform::checkSettings(), ::testing::ExitedWithCode(255),
              "platform.cfg: not a regular file");
}

// The manual page of platform.cfg names only settings the programs know, and its example
// is a file they take.
TEST(SettingsManual, NamesOnlyKnownSettingsAndItsExampleIsTaken) {
  std::ifstream in(NAVSUITE_SOURCE_DIR "/docs/man/platform.cfg.5.scdoc");
  std::stringstream page;
  page << in.rdbuf();
  const std::string text = page.str();

  const std::regex heading(R"(\*([a-z0-9]+)\* = _)");
  int named = 0;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), heading);
       it != std::sregex_iterator(); ++it) {
    const std::string line = (*it)[1].str() + " = x\n";
    EXPECT_EQ(platform::parseSettings(line, "platform.cfg").error, "") << line;
    ++named;
  }
  EXPECT_GT(named, 0) << "no \"*name* = _VALUE_\" heading found";

  const std::size_t example = text.find("# EXAMPLE\n");
  const std::size_t open = text.find("```\n", example);
  const std::size_t close = text.find("\n```", open);
  ASSERT_NE(close, std::string::npos) << "no example";
  const platform::SettingsText parsed =
      platform::parseSettings(text.substr(open + 4, close - open - 3), "platform.cfg");
  EXPECT_EQ(parsed.error, "");
  EXPECT_FALSE(parsed.settings.empty());
}

}  // namespace
