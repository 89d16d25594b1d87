// The briefing's whole road: briefer's call logs the service's winds-aloft forecast,
// legtune's INS takes the route's winds from that log, and logcalc's log flies them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/plan/work_files.h"
#include "tests/harness/program_session.h"
#include "tests/modem_sim/sim_process.h"
#include "tests/support/case_names.h"
#include "tests/support/fixture_http_server.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using harness::Key;
using harness::Session;

const fs::path kFixtures = NAVSUITE_SOURCE_DIR "/data/fixtures/winds";
const fs::path kWeather = NAVSUITE_SOURCE_DIR "/data/fixtures/weather";
const fs::path kScreens = NAVSUITE_SCREENS_DIR;

common::Endpoint airport(const std::string& ident, float latitude, float longitude) {
  common::Endpoint e;
  e.ident = ident;
  e.name = ident + " FIELD";
  e.city = "CITY";
  e.state = "TX";
  e.fss = ident.substr(1);
  e.ctaf = 122.8f;
  e.latitude = latitude;
  e.longitude = longitude;
  e.nameLine = e.ident + " " + e.name;
  return e;
}

common::Waypoint navaid(const std::string& ident, float latitude, float longitude) {
  common::Waypoint w;
  w.ident = ident;
  w.latitude = latitude;
  w.longitude = longitude;
  w.frequency = 113.5f;
  w.name = "FIXTURE";
  w.state = "TX";
  w.navType = "VORTAC";
  w.navClass = 'H';
  return w;
}

// Abilene by Albuquerque and Boston: the stations of the forecast fixture.
void writePlan() {
  std::string error;
  ASSERT_TRUE(common::writeEndpointFile(airport("KABI", 32.4113f, 99.6819f),
                                        airport("KBOS", 42.3629f, 71.0064f), error))
      << error;
  std::string route;
  for (const auto& w : {navaid("ABQ", 35.0f, 106.7f), navaid("BOS", 42.3f, 71.1f)})
    route += common::formatWaypoint(w) + "\r\n";
  ScratchDir::write(common::kRouteFile, route);
  fs::copy_file(kFixtures / "windalft.loc", "windalft.loc");
}

void callAndLogTheForecast(const fs::path& dir, const std::string& forecast) {
  ScratchDir::write("session.txt", "@pause 300\n" + forecast + "END OF FORECAST\n");
  SimProcess sim({"--script", "session.txt"});
  ASSERT_TRUE(sim.started());
  ScratchDir::write("briefer.cfg", "5551212 2400 1\n");
  Session s({.program = "briefer", .copyFiles = {kScreens / "brieferb.scd"}, .workDir = dir});
  ASSERT_TRUE(s.waitForDisplayText("Call BRIEFER"));
  s.type("c");
  ASSERT_TRUE(s.waitForDisplayText("END OF FORECAST", 15000)) << s.displayText();
  s.press(Key::End);
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(15, 31, 4) == "Exit" && s.attr(12, 30) == 142; },
                          15000));
  s.type("e");
  ASSERT_EQ(s.waitExit(), 0);
}

void takeTheWindsWithIns(const fs::path& dir) {
  Session s({.program = "legtune",
             .args = {"07500"},
             .copyFiles = {kScreens / "legtune.scd"},
             .workDir = dir});
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(4, 3, 4) == "KABI" && s.cursorRow() == 4; }));
  s.press(Key::Ins);
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(4, 68, 3) != "   "; }, 10000))
      << s.displayText();
  s.settle();
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("Hit ESC again if you really want to exit"));
  s.press(Key::Esc);
  ASSERT_EQ(s.waitExit(), 0);
}

std::string navLogWith(const std::string& winds) {
  ScratchDir::write(common::kWindFile, winds);
  const ProgramRun run = runProgram("logcalc", {"07500", "120", "60", "G", "080", "0500", "9.5"});
  EXPECT_EQ(run.status, 0) << run.err;
  return ScratchDir::read("fplanout.$$$");
}

TEST(BriefingPath, TheCallsForecastBecomesTheEditorsWindsAndTheLogsFlight) {
  ScratchDir dir;
  writePlan();
  std::string forecast = ScratchDir::read((kFixtures / "briefer-feet.afp").string());
  std::erase(forecast, '\r');
  callAndLogTheForecast(dir.path(), forecast);
  std::string expectedLog =
      ScratchDir::read((kFixtures / "briefer-feet.afp").string()) + "END OF FORECAST\r\n";
  std::string log = ScratchDir::read("briefer.afp");
  if (log.starts_with("CONNECT 2400\r\n")) log.erase(0, 14);
  ASSERT_EQ(log, expectedLog);

  takeTheWindsWithIns(dir.path());
  // 7500 feet, halfway between the 6000- and 9000-foot groups of the nearest station; ABQ
  // forecasts nothing below 9000 (blank groups), so its 9000-foot wind holds.
  const std::string winds = ScratchDir::read(common::kWindFile);
  EXPECT_EQ(winds, "KABI 231  22\r\nABQ 261  10\r\nBOS  49  22\r\n");

  // The log flies those winds: its headings, ground speeds and times are not the calm ones.
  const std::string flown = navLogWith(winds);
  ASSERT_NE(flown, "");
  EXPECT_NE(flown, navLogWith("KABI   0  -1\r\nABQ   0  -1\r\nBOS   0  -1\r\n"));
}

// The same bulletin by both roads: called in over the modem, and fetched from the weather
// service ("briefer --fetch KSFO KLAX" against a local server). INS fills the same winds
// from either log.
struct Bulletin {
  const char* name;
  fs::path file;
};
void PrintTo(const Bulletin& b, std::ostream* os) { *os << b.name; }

class BothRoads : public ::testing::TestWithParam<Bulletin> {};

std::string calledInWinds(const std::string& bulletin) {
  ScratchDir dir;
  writePlan();
  callAndLogTheForecast(dir.path(), bulletin);
  takeTheWindsWithIns(dir.path());
  return ScratchDir::read(common::kWindFile);
}

std::string fetchedWinds(const std::string& bulletin) {
  ScratchDir dir;
  writePlan();
  FixtureHttpServer server;
  EXPECT_TRUE(server.started());
  for (const char* period : {"06", "12", "24"})
    server.reply(std::string("/windtemp?region=all&level=low&fcst=") + period, {200, bulletin});
  // KLAX's METAR as recorded; the service has none of the others.
  server.reply("/metar?ids=KLAX&format=raw",
               {200, ScratchDir::read((kWeather / "metar-klax.txt").string())});
  for (const char* target :
       {"/metar?ids=KSFO&format=raw", "/taf?ids=KSFO&format=raw", "/taf?ids=KLAX&format=raw"})
    server.reply(target, {204, ""});
  ScratchDir::write("platform.cfg", "weather_service = " + server.base() +
                                        "\nweather_connect_timeout = 2\nweather_timeout = 2\n");
  const ProgramRun run = runProgram("briefer", {"--fetch", "KSFO", "KLAX"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "briefer: No report from the weather service: METAR KSFO, TAF KSFO, TAF KLAX\n");
  takeTheWindsWithIns(dir.path());
  return ScratchDir::read(common::kWindFile);
}

TEST_P(BothRoads, InsFillsTheSameWindsFromTheFetchedLogAsFromTheCalledOne) {
  std::string bulletin = ScratchDir::read(GetParam().file.string());
  std::erase(bulletin, '\r');
  const std::string called = calledInWinds(bulletin);
  ASSERT_NE(called, "");
  EXPECT_EQ(called.find("-1"), std::string::npos) << called;  // every point has its station
  EXPECT_EQ(fetchedWinds(bulletin), called);
}

INSTANTIATE_TEST_SUITE_P(
    Bulletins, BothRoads,
    ::testing::Values(Bulletin{"the FT layout fixture", kFixtures / "briefer-ft.afp"},
                      Bulletin{"the FEET layout fixture", kFixtures / "briefer-feet.afp"},
                      Bulletin{"the national bulletin of 1 February 2026",
                               kWeather / "fd1us1-2026-02-01.txt"}),
    namedAsPrinted);

}  // namespace
