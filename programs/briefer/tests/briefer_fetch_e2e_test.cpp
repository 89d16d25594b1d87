// The internet briefing as the pilot meets it: "briefer --fetch" from a shell, its statuses
// and words, and the menu's Internet Briefing on the screen, against a local server.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "briefer/tests/briefer_session.h"
#include "tests/harness/program_session.h"
#include "tests/support/case_names.h"
#include "tests/support/fixture_http_server.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using harness::Key;
using harness::Session;

const fs::path kWeather = NAVSUITE_SOURCE_DIR "/data/fixtures/weather";
const std::string kPrevious = "THE LAST CALL'S LOG\r\n";

std::string windsTarget(const char* period) {
  return std::string("/windtemp?region=all&level=low&fcst=") + period;
}
std::string reportTarget(const char* kind, const std::string& ident) {
  return std::string("/") + kind + "?ids=" + ident + "&format=raw";
}

std::string bulletinFor(const std::string& hours) {
  return "(Extracted from FBUS31 KWNO 041358)\nFD1US1\nDATA BASED ON 041200Z\nVALID 041800Z   "
         "FOR USE " +
         hours + "Z. TEMPS NEG ABV 24000\n\nFT  3000    6000\nSFO 2011 2118+11\n";
}

// The service the tests stand in: winds for every period, KSFO's and KLAX's reports, and no
// report at all for KXYZ.
void serveBriefing(FixtureHttpServer& server) {
  server.reply(windsTarget("06"), {200, bulletinFor("1400-2100")});
  server.reply(windsTarget("12"), {200, bulletinFor("2100-0600")});
  server.reply(windsTarget("24"), {200, bulletinFor("0600-1800")});
  for (const char* kind : {"metar", "taf"}) {
    server.reply(reportTarget(kind, "KSFO"), {200, std::string(kind) + " KSFO REPORT\n"});
    server.reply(reportTarget(kind, "KLAX"),
                 {200, ScratchDir::read((kWeather / (std::string(kind) + "-klax.txt")).string())});
    server.reply(reportTarget(kind, "KXYZ"), {204, ""});
  }
}

std::string settingsFor(const std::string& base, int timeout = 2) {
  return "weather_service = " + base + "\nweather_connect_timeout = " + std::to_string(timeout) +
         "\nweather_timeout = " + std::to_string(timeout) + "\n";
}

struct ShellCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  const char* out;  // "" when nothing
  const char* err;  // the whole of standard error
  bool written;
  bool serverStopped = false;
  const char* settings = nullptr;  // platform.cfg instead of the server's
};
void PrintTo(const ShellCase& c, std::ostream* os) { *os << c.name; }

// The words of a failure are the service's own, not those of a proxy the machine names.
class FetchFromShell : public ::testing::TestWithParam<ShellCase> {
 protected:
  void SetUp() override {
    for (const char* name :
         {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY", "HTTP_PROXY"})
      ::unsetenv(name);
  }
};

TEST_P(FetchFromShell, SaysWhatItDidAndExitsWithItsStatus) {
  const ShellCase& c = GetParam();
  ScratchDir dir;
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  serveBriefing(server);
  ScratchDir::write("briefer.afp", kPrevious);
  ScratchDir::write("platform.cfg", c.settings ? c.settings : settingsFor(server.base()));
  if (c.serverStopped) server.stop();
  const ProgramRun run = runProgram("briefer", c.args);
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err.substr(0, std::string(c.err).size()), c.err) << run.err;
  if (std::string(c.err).ends_with("kept)\n") || std::string(c.err).empty()) {
    EXPECT_EQ(run.err, c.err);  // the whole of it
  }
  const std::string log = ScratchDir::read("briefer.afp");
  if (c.written) {
    EXPECT_NE(log, kPrevious);
    EXPECT_TRUE(log.starts_with("(Extracted from FBUS31 KWNO 041358)\r\n")) << log;
  } else {
    EXPECT_EQ(log, kPrevious);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FetchFromShell,
    ::testing::Values(
        ShellCase{"two airports",
                  {"--fetch", "--departure", "1500", "KSFO", "klax"},
                  0,
                  "briefer.afp written: winds FOR USE 1400-2100Z\n",
                  "",
                  true},
        ShellCase{"the departure's forecast",
                  {"--fetch", "--departure", "2330", "KSFO"},
                  0,
                  "briefer.afp written: winds FOR USE 2100-0600Z\n",
                  "",
                  true},
        ShellCase{"an airport without reports",
                  {"--fetch", "KSFO", "KXYZ", "--departure", "1500"},
                  0,
                  "briefer.afp written: winds FOR USE 1400-2100Z\n",
                  "briefer: No report from the weather service: METAR KXYZ, TAF KXYZ\n",
                  true},
        ShellCase{"the server stopped",
                  {"--fetch", "KSFO", "KLAX"},
                  255,
                  "",
                  "briefer: weather service unreachable: Failed to connect to 127.0.0.1 port ",
                  false,
                  true},
        ShellCase{"no such host",
                  {"--fetch", "KSFO"},
                  255,
                  "",
                  "briefer: weather service unreachable: Could not resolve host: "
                  "weather.invalid (briefer.afp kept)\n",
                  false,
                  false,
                  "weather_service = https://weather.invalid/api/data\n"},
        ShellCase{"a word that is no ident",
                  {"--fetch", "KSFO", "K&LAX"},
                  255,
                  "",
                  "briefer: not an airport ident: K&LAX (briefer.afp kept)\n",
                  false},
        ShellCase{"a departure that is no time",
                  {"--fetch", "--departure", "2500"},
                  255,
                  "",
                  "briefer: --departure wants a time of day, HHMM UTC\n",
                  false},
        ShellCase{"idents without --fetch",
                  {"KSFO"},
                  255,
                  "",
                  "briefer: airport idents go with --fetch\n",
                  false},
        ShellCase{"a setting that is no address",
                  {"--fetch"},
                  255,
                  "",
                  "briefer: platform.cfg line 1: weather_service must be an address beginning "
                  "https:// or http:// (briefer.afp kept)\n",
                  false,
                  false,
                  "weather_service = aviationweather.gov\n"},
        ShellCase{"an unknown setting",
                  {"--fetch"},
                  255,
                  "",
                  "platform.cfg line 1: unknown setting",
                  false,
                  false,
                  "weather_url = x\n"}),
    namedAsPrinted);

TEST(FetchFromShell, ThePlansAirportsWhenNoneAreGiven) {
  ScratchDir dir;
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  serveBriefing(server);
  ScratchDir::write("platform.cfg", settingsFor(server.base()));
  ScratchDir::write(
      "origdest.$$$",
      std::string("KLAX LOS ANGELES INTL\r\nKLAX LAX 33.9425 118.4081  12   128 120.95\r\n") +
          "KSFO SAN FRANCISCO INTL\r\nKSFO SFO 37.6188 122.3754  14    13 120.50\r\n");
  const ProgramRun run = runProgram("briefer", {"--fetch"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> requests = server.requests();
  std::erase_if(requests, [](const std::string& r) { return r.starts_with("/windtemp"); });
  EXPECT_EQ(requests,
            (std::vector<std::string>{reportTarget("metar", "KLAX"), reportTarget("taf", "KLAX"),
                                      reportTarget("metar", "KSFO"), reportTarget("taf", "KSFO")}));
}

// The usual proxy variable is honoured: the request goes to the proxy, naming the service.
TEST(FetchFromShell, GoesThroughTheProxyTheEnvironmentNames) {
  ScratchDir dir;
  FixtureHttpServer proxy;
  ASSERT_TRUE(proxy.started());
  const std::string service = "http://weather.invalid/api/data";
  proxy.reply(service + windsTarget("06"), {200, bulletinFor("1400-2100")});
  ScratchDir::write("platform.cfg", settingsFor(service));
  ::setenv("http_proxy", proxy.base().c_str(), 1);
  const ProgramRun run = runProgram("briefer", {"--fetch", "--departure", "1500"});
  ::unsetenv("http_proxy");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(proxy.requests(), std::vector<std::string>{service + windsTarget("06")});
}

// The hours of the day from minutes after midnight (any number, taken round the clock).
std::string hoursAt(int from, int to) {
  const auto hhmm = [](int minutes) {
    minutes = ((minutes % 1440) + 1440) % 1440;
    return std::to_string(minutes / 600) + std::to_string(minutes / 60 % 10) +
           std::to_string(minutes % 60 / 10) + std::to_string(minutes % 10);
  };
  return hhmm(from) + "-" + hhmm(to);
}

TEST(FetchFromShell, WithoutADepartureTakesTheForecastForNow) {
  ScratchDir dir;
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  const int minutes = utc.tm_hour * 60 + utc.tm_min;
  // The 6-hour forecast is for later hours; the 12-hour one holds now, well inside.
  server.reply(windsTarget("06"), {200, bulletinFor(hoursAt(minutes + 120, minutes + 240))});
  server.reply(windsTarget("12"), {200, bulletinFor(hoursAt(minutes - 90, minutes + 90))});
  ScratchDir::write("platform.cfg", settingsFor(server.base()));
  const ProgramRun run = runProgram("briefer", {"--fetch"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "briefer.afp written: winds FOR USE " + hoursAt(minutes - 90, minutes + 90) + "Z\n");
  EXPECT_EQ(server.requests(), (std::vector<std::string>{windsTarget("06"), windsTarget("12")}));
}

// The menu's item: what it asked for, then the outcome, until a key.
TEST(InternetBriefingItem, WritesTheLogAndNamesAMissingReportOnRow25) {
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  serveBriefing(server);
  harness::SessionOptions options = briefer_e2e::brieferOptions();
  options.files = {{"platform.cfg", settingsFor(server.base())},
                   {"briefer.afp", kPrevious},
                   {"origdest.$$$",
                    "KSFO SAN FRANCISCO INTL\r\nKSFO SFO 37.6188 122.3754  14    13 120.50\r\n"
                    "KXYZ NOWHERE\r\nKXYZ XYZ 37.0000 120.0000  14    13 122.80\r\n"}};
  Session s(options);
  ASSERT_TRUE(briefer_e2e::menuShown(s)) << s.displayText();
  s.type("i");
  ASSERT_TRUE(s.waitForDisplayText("Hit any key to continue", 10000)) << s.displayText();
  EXPECT_TRUE(s.displayText().find("briefer.afp written: winds FOR USE ") != std::string::npos)
      << s.displayText();
  EXPECT_TRUE(s.displayText().find("Fetching the TAF KXYZ (Esc gives up)") != std::string::npos);
  EXPECT_EQ(briefer_e2e::trimmedAt(s, 25),
            "No report from the weather service: METAR KXYZ, TAF KXYZ");
  EXPECT_EQ(s.attr(25, 1), 12);
  EXPECT_NE(s.readFile("briefer.afp"), kPrevious);
  s.type("x");
  ASSERT_TRUE(briefer_e2e::menuShown(s));
  s.type("e");
  EXPECT_EQ(s.waitExit(), 0);
}

TEST(InternetBriefingItem, EscapeGivesUpAtOnceAndTheLogStays) {
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  server.reply(windsTarget("06"), {200, "", "text/plain", FixtureReply::Kind::silent});
  harness::SessionOptions options = briefer_e2e::brieferOptions();
  options.files = {{"platform.cfg", settingsFor(server.base(), 60)}, {"briefer.afp", kPrevious}};
  Session s(options);
  ASSERT_TRUE(briefer_e2e::menuShown(s));
  s.type("i");
  ASSERT_TRUE(s.waitForDisplayText("Fetching the 6-hour winds aloft forecast (Esc gives up)"));
  s.settle();
  const auto pressed = std::chrono::steady_clock::now();
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitUntil(
      [&] { return briefer_e2e::trimmedAt(s, 25) == "internet briefing given up"; }, 3000))
      << s.displayText();
  EXPECT_LT(std::chrono::steady_clock::now() - pressed, std::chrono::seconds(2));
  EXPECT_NE(s.displayText().find("internet briefing given up (briefer.afp kept)"),
            std::string::npos);
  EXPECT_EQ(s.readFile("briefer.afp"), kPrevious);
  s.type("x");
  ASSERT_TRUE(briefer_e2e::menuShown(s));
  s.type("e");
  EXPECT_EQ(s.waitExit(), 0);
}

}  // namespace
