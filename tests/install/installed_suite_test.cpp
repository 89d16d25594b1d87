// The suite installed with `cmake --install` into a scratch prefix: where its files land, the
// planner started from there in an empty folder planning on the installed data (its work
// files in that folder only, nothing written under share/), the chart drawing from it, and
// the installed databuild refreshing the installed data.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "mapdeck/tests/chart_frames.h"
#include "tests/harness/program_session.h"
#include "tests/install/install_prefix.h"
#include "tests/support/national_data.h"
#include "tests/support/run_program.h"
#include "tools/databuild/tests/fixture_build.h"

namespace fs = std::filesystem;
using harness::Key;
using install_test::InstallPrefix;

namespace {

TEST(InstalledSuite, PutsProgramsDataAndDocumentsInTheirLinuxPlaces) {
  InstallPrefix p;
  ASSERT_TRUE(p.installed()) << p.log();
  for (const char* program :
       {"plandesk", "routegen", "legtune", "logcalc", "hardlog", "addendum", "mapdeck", "briefer",
        "portseek", "routebook", "logshow", "planexport", "databuild", "prn2pdf"})
    EXPECT_TRUE(fs::exists(p.bin() / program)) << program;
  for (const char* image :
       {"amfl.scd", "afpi.scd", "afd.scd", "legtune.scd", "faaplan.scd", "brieferb.scd"})
    EXPECT_EQ(fs::file_size(p.data() / image), 3840u) << image;
  EXPECT_TRUE(fs::exists(p.doc() / "README.md"));
  EXPECT_TRUE(fs::exists(p.doc() / "copyright"));
  // Build tools and test programs stay in the build.
  for (const char* notInstalled : {"scdc", "screen-probe", "modem_sim"})
    EXPECT_FALSE(fs::exists(p.bin() / notInstalled)) << notInstalled;

  const bool national = install_test::nationalDataBuilt();
  for (const char* file : {"apt.idx", "apt.dat", "rwy.dat", "nav.idx", "low.dat", "apt.loc",
                           "nav2jet.xrf", "windalft.loc"})
    EXPECT_EQ(fs::exists(p.data() / file), national) << file;
  // The national data directory is also a flight's folder: only data files are taken from it.
  for (const auto& entry : fs::directory_iterator(p.data())) {
    EXPECT_TRUE(entry.is_regular_file()) << entry.path();
    EXPECT_EQ(entry.path().filename().string().find('$'), std::string::npos) << entry.path();
  }
}

TEST(InstalledSuite, PlansInAnEmptyFolderOnTheInstalledData) {
  if (!requireNationalData({"apt.dat"})) return;
  InstallPrefix p;
  ASSERT_TRUE(p.installed()) << p.log();
  const auto before = install_test::snapshot(p.prefix());

  harness::Session s({.program = (p.bin() / "plandesk").string()});
  ASSERT_TRUE(fs::is_empty(s.dir()));
  ASSERT_TRUE(s.waitForText("F2 Verify", 10000)) << s.screen().text();
  s.type("KSFO");
  s.type("KLAX");
  s.type("SFO V25 RZS");
  s.press(Key::Tab, 4);
  for (const char* value : {"085", "120", "60"}) s.type(value);
  s.press(Key::Tab);
  for (const char* value : {"G", "080", "0500", "9.5"}) s.type(value);
  ASSERT_TRUE(s.waitForText("9.5", 3000)) << s.screen().text();
  s.press(Key::F2);
  // Verified: the editor, itself installed, opens on the route it found.
  ASSERT_TRUE(s.waitForText("KSFO       AIRPORT", 20000)) << s.screen().text();
  const std::string endpoints = s.readFile("origdest.$$$");
  EXPECT_EQ(std::count(endpoints.begin(), endpoints.end(), '\n'), 4) << endpoints;
  EXPECT_EQ(endpoints.substr(0, 5), "KSFO ");
  EXPECT_NE(endpoints.find("\r\nKLAX "), std::string::npos) << endpoints;
  const std::string route = s.readFile("route$$$.$$$");
  EXPECT_EQ(route.substr(0, 4), "SFO ") << route;
  EXPECT_NE(route.find("\nRZS "), std::string::npos) << route;
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("Hit ESC again if you really want to exit", 5000)) << s.screen().text();
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("F2 Verify", 5000)) << s.screen().text();
  s.press(Key::F4);
  ASSERT_TRUE(s.waitForText("From KSFO  to KLAX", 10000)) << s.screen().text();
  for (const char* workFile : {"planwind.$$$", "fplanout.$$$"})
    EXPECT_TRUE(s.fileExists(workFile)) << workFile;
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("F2 Verify", 5000)) << s.screen().text();
  s.alt('x');
  ASSERT_TRUE(s.waitForText("Would you like to update the", 5000)) << s.screen().text();
  s.type("n");
  ASSERT_TRUE(s.waitForText("Hit ALT-X again if you really want to exit", 5000))
      << s.screen().text();
  s.alt('x');
  EXPECT_EQ(s.waitExit(5000), 0);

  // The plan stays in the folder; the log and its winds go at the end, as from any folder.
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(s.dir()))
    left.insert(entry.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"origdest.$$$", "route$$$.$$$", "plandesk.lock"}));
  EXPECT_EQ(install_test::snapshot(p.prefix()), before)
      << "nothing is written where the suite is installed";
}

// The chart reads its location files, indexes and airport records from the installed data
// directory exactly as from a folder holding them: the same pictures either way.
TEST(InstalledSuite, TheChartDrawsFromTheInstalledDataAsFromTheFolder) {
  if (!requireNationalData({"apt.dat"})) return;
  InstallPrefix p;
  ASSERT_TRUE(p.installed()) << p.log();
  const std::vector<std::string> events = {"key Up", "key Right", "key Alt-R"};

  mapdeck::testing::ChartRun inFolder;
  {
    ScratchDir flight("navsuite-flight-");
    linkNationalData();
    inFolder = mapdeck::testing::runChart({"KSFO"}, events);
  }
  ASSERT_EQ(inFolder.program.status, 0) << inFolder.program.err;
  ASSERT_EQ(inFolder.frames.size(), events.size() + 1);

  ScratchDir flight("navsuite-flight-");
  ::setenv("NAVSUITE_BIN", p.bin().c_str(), 1);
  const mapdeck::testing::ChartRun installed = mapdeck::testing::runChart({"KSFO"}, events);
  ::unsetenv("NAVSUITE_BIN");
  EXPECT_EQ(installed.program.status, 0) << installed.program.err;
  EXPECT_EQ(installed.program.err, inFolder.program.err);
  EXPECT_TRUE(installed.frames == inFolder.frames) << "the installed chart draws another picture";
}

TEST(InstalledSuite, DatabuildWritesIntoTheInstalledDataDirectoryAndSaysSo) {
  InstallPrefix p;
  ASSERT_TRUE(p.installed()) << p.log();
  ScratchDir sources("navsuite-sources-");
  // The fixture's cities, whose area its airports lie in: a build of none is refused.
  std::ifstream citiesSql(fixturePath("airports.sql"));
  ASSERT_EQ(makeSqliteFromSql(std::string(std::istreambuf_iterator<char>(citiesSql), {}),
                              "cities.sqlite"),
            "");
  fs::remove(p.data() / "apt.idx");
  ::setenv("NAVSUITE_BIN", p.bin().c_str(), 1);
  const ProgramRun run =
      runProgram("databuild", {"--apt", fixturePath("apt.dat"), "--nav", fixturePath("nav.dat"),
                               "--fix", fixturePath("fix.dat"), "--awy", fixturePath("awy.dat"),
                               "--cities", "cities.sqlite", "--wmm", fixturePath("wmm-2025.json"),
                               "--date", kFixtureModelDate});
  ::unsetenv("NAVSUITE_BIN");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("data written to " + p.data().string() + "\n"), std::string::npos)
      << run.out;
  EXPECT_TRUE(fs::exists(p.data() / "apt.idx"));
  EXPECT_FALSE(fs::exists("apt.idx")) << "not into the working directory";
  EXPECT_EQ(fs::file_size(p.data() / "afpi.scd"), 3840u) << "the screen images stay";
}

}  // namespace
