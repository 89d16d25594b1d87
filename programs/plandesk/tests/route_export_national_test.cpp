// Alt-G on the national data as a pilot uses it: the standard plan typed and verified, then
// both route files beside it (the same 17 points read back by gpsbabel, both files valid
// against their published schemas) and row 25 saying where; refused while the route has
// changed since the verification.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plandesk/tests/national_run_dir.h"
#include "planexport/tests/read_back.h"
#include "platform/display/message_lines.h"
#include "tests/harness/program_session.h"
#include "tests/harness/term_keys.h"

using harness::Key;
using national::National;
using national::RunDir;

namespace {

// The rows a row-25 message takes, as the shell lays it out, each as it shows.
bool showsRow25Message(const harness::Session& s, const std::string& text) {
  const std::vector<std::string> lines = platform::messageLines(text, 80, 25);
  int row = 25 - int(lines.size()) + 1;
  for (const std::string& line : lines)
    if (s.displayAt(row++, 1, int(line.size())) != line) return false;
  return true;
}

TEST_F(National, AltGWritesBothRouteFilesOfTheVerifiedPlanAndSaysWhere) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  ASSERT_TRUE(s.waitForText("F2 Verify", 10000)) << s.screen().text();
  s.type("KSFOKLAXSFO V25 RZS");
  s.press(Key::Tab, 4);
  s.type("065");
  s.press(Key::F2);
  ASSERT_TRUE(s.waitForText("KSFO       AIRPORT", 20000)) << s.screen().text();
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("Hit ESC again if you really want to exit", 5000)) << s.screen().text();
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("F2 Verify", 5000)) << s.screen().text();

  s.alt('g');
  const std::string where =
      "Route for GPS and tablet: " + s.dir().string() + "/KSFO-KLAX.gpx and KSFO-KLAX.fpl";
  ASSERT_TRUE(s.waitUntil([&] { return showsRow25Message(s, where); }, 10000)) << s.screen().text();
  EXPECT_EQ(s.cursorRow(), 10);
  EXPECT_EQ(s.cursorCol(), 10);
  const std::string gpx = (s.dir() / "KSFO-KLAX.gpx").string();
  const std::string fpl = (s.dir() / "KSFO-KLAX.fpl").string();
  EXPECT_EQ(read_back::schemaCheck(gpx, "gpx.xsd"), "valid");
  EXPECT_EQ(read_back::schemaCheck(fpl, "FlightPlanv1.xsd"), "valid");
  std::vector<std::string> names;
  for (const read_back::ReadPoint& p : read_back::gpsbabelRoute(gpx)) names.push_back(p.name);
  const std::vector<std::string> points = {"KSFO",  "SFO",   "OSI",   "SAPID", "SANTY", "MOVER",
                                           "SNS",   "CASRA", "HAGRO", "WIGGL", "LUCAB", "PRB",
                                           "KIKII", "POZOE", "WYNNR", "RZS",   "KLAX"};
  EXPECT_EQ(names, points);
  const std::string identifiers = "//" + read_back::local("route-point") + "/" +
                                  read_back::local("waypoint-identifier") + "/text()";
  EXPECT_EQ(read_back::xpathTexts(fpl, identifiers), points);

  // The next key takes the message down and does what it does on the form.
  s.type("K");
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(25, 1, 80) == std::string(80, ' '); }))
      << s.screen().text();
  EXPECT_EQ(s.displayAt(10, 10, 4), "KSFO");

  // A plan changed since its verification has no route files to give yet.
  std::filesystem::remove(gpx);
  std::filesystem::remove(fpl);
  s.press(Key::Home);
  s.type("KOAK");
  s.alt('g');
  ASSERT_TRUE(s.waitForText("before writing the route files.", 5000)) << s.screen().text();
  EXPECT_TRUE(s.waitForText("DATA Changed! Run Verify (F2)", 1000));
  s.type(" ");
  ASSERT_TRUE(s.waitUntil(
      [&] { return s.screen().text().find("DATA Changed!") == std::string::npos; }, 5000));
  EXPECT_FALSE(s.fileExists("KSFO-KLAX.gpx"));
  EXPECT_FALSE(s.fileExists("KOAK-KLAX.gpx"));
  EXPECT_FALSE(s.fileExists("KSFO-KLAX.fpl"));
}

}  // namespace
