/*
 * Checks how parseTargetSetting turns a setting's text and an lp flag into a kind, a place and an
 * argument list. One table holds accepted values with the three fields expected of each; the other
 * list holds values that must come back Invalid with an error text.
 */
#include "platform/printer/target_setting.h"

#include <gtest/gtest.h>

namespace platform::printer {
namespace {

TEST(TargetSetting, ReadsTheFourTargetsAndTheDefault) {
  using K = TargetSetting;
  // The lp flag decides the empty value: true gives Cups, false gives Pdf in ".". A spelled-out
  // "cups" stays Cups even with the flag false.
  struct Case {
    const char* value;
    bool lp;
    TargetSetting::Kind kind;
    const char* place;
    std::vector<std::string> argv;
  } cases[] = {
      {"", true, K::Cups, "", {}},
      {"", false, K::Pdf, ".", {}},
      {"cups", false, K::Cups, "", {}},
      {"cups Office_Laser", true, K::Cups, "Office_Laser", {}},
      {"pdf /home/pilot/Flight logs", true, K::Pdf, "/home/pilot/Flight logs", {}},
      {"file /dev/usb/lp0", true, K::File, "/dev/usb/lp0", {}},
      {"command lp -o raw", true, K::Command, "", {"lp", "-o", "raw"}},
      {"command  nc\tprinter 9100", true, K::Command, "", {"nc", "printer", "9100"}},
      {"command sh -c 'rm *'", true, K::Command, "", {"sh", "-c", "'rm", "*'"}},  // no quoting
  };
  for (const Case& c : cases) {
    TargetSetting t = parseTargetSetting(c.value, c.lp);
    EXPECT_EQ(t.kind, c.kind) << c.value;
    EXPECT_EQ(t.place, c.place) << c.value;
    EXPECT_EQ(t.argv, c.argv) << c.value;
  }
}

TEST(TargetSetting, RefusesWhatNamesNoTarget) {
  const std::string longPath = "pdf /" + std::string(4095, 'd');
  // The length 9 keeps the zero byte and the "gs" after it in the last value; without it the
  // string would end at "pdf lo".
  for (const std::string& value : std::vector<std::string>{
           "lpt1", "pdf", "file", "command", "cups a b", "cups -oraw", "PDF .", "pdff .", "cups -d",
           longPath, "file " + longPath, std::string("pdf lo\0gs", 9)}) {
    TargetSetting t = parseTargetSetting(value, true);
    EXPECT_EQ(t.kind, TargetSetting::Invalid) << value;
    EXPECT_FALSE(t.error.empty()) << value;
  }
  // The longest path the system takes still names a target.
  EXPECT_EQ(parseTargetSetting("pdf /" + std::string(4090, 'd'), true).kind, TargetSetting::Pdf);
}

}  // namespace
}  // namespace platform::printer
