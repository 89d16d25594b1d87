// The internet briefing against a local server: the log it writes and what the winds
// reader finds in it, the forecast chosen for the departure, and every failure keeping the
// previous log byte for byte with its reason.
#include "briefer/internet_briefing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "briefer/briefing_log.h"
#include "briefer/weather_service.h"
#include "common/plan/work_files.h"
#include "common/text/strfmt.h"
#include "common/winds/winds_aloft_log.h"
#include "platform/base/settings.h"
#include "tests/support/case_names.h"
#include "tests/support/fixture_http_server.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace briefer;
namespace wl = common::winds_log;
namespace fs = std::filesystem;

const fs::path kWeather = NAVSUITE_SOURCE_DIR "/data/fixtures/weather";
const fs::path kWinds = NAVSUITE_SOURCE_DIR "/data/fixtures/winds";

std::string fixture(const fs::path& path) { return ScratchDir::read(path.string()); }

const std::string kPrevious = "THE LAST CALL'S LOG\r\nVALID 1800Z TEMPS NEG\r\n";

std::string windsTarget(const char* period) {
  return std::string("/windtemp?region=all&level=low&fcst=") + period;
}
std::string reportTarget(const char* kind, const std::string& ident) {
  return std::string("/") + kind + "?ids=" + ident + "&format=raw";
}

// A bulletin of the layout's own shape whose FOR USE hours are the given ones.
std::string bulletinFor(const std::string& hours) {
  return "(Extracted from FBUS31 KWNO 041358)\nFD1US1\nDATA BASED ON 041200Z\nVALID 041800Z   FOR "
         "USE " +
         hours + "Z. TEMPS NEG ABV 24000\n\nFT  3000    6000    9000\nBOS 3410 0220+05 0525+01\n";
}

BriefingRequest requestTo(const FixtureHttpServer& server, std::vector<std::string> airports = {}) {
  BriefingRequest request;
  request.service.base = server.base();
  request.service.limits = {.connectSeconds = 2, .totalSeconds = 2, .maxBody = 2 * 1024 * 1024};
  request.airports = std::move(airports);
  request.targetMinutes = 15 * 60;
  return request;
}

BriefingOutcome fetch(const BriefingRequest& request, const GiveUp& giveUp = {}) {
  return fetchBriefing(
      request, [](const std::string&) {}, giveUp);
}

// Every station of a reading with its levels, one a line: what INS takes from a log.
std::string forecastText(const wl::WindForecast& forecast) {
  std::string text;
  for (const wl::WindSet& set : forecast.sets) {
    text += "SET " + set.title + (set.forUse ? " " + wl::windowText(*set.forUse) : "") + "\n";
    for (std::size_t s = set.first; s < set.end; ++s) {
      text += forecast.stations[s].ident;
      for (const wl::LevelWind& level : forecast.stations[s].levels)
        text += level.given ? common::strfmt(" %02d%03d", level.direction, level.speed) : " -----";
      text += "\n";
    }
  }
  return text;
}

std::string forecastOf(const std::string& path) {
  wl::WindForecast forecast;
  EXPECT_TRUE(wl::readWindsLog(path, forecast)) << path;
  return forecastText(forecast);
}

// The bulletin as a call logs it: the service's own lines before it, CR LF line ends, and
// the service's menu after its "==".
std::string modemLog(const std::string& bulletin) {
  std::string log = "WELCOME TO THE FLIGHT SERVICE BRIEFING SYSTEM\r\nSELECTION:\r\n";
  for (char c : bulletin) log += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return log + "==\r\nSELECTION:\r\n";
}

struct RecordedBulletin {
  const char* file;
  const char* forUse;
  std::size_t stations;
};
void PrintTo(const RecordedBulletin& b, std::ostream* os) { *os << b.file; }

class RecordedBulletins : public ::testing::TestWithParam<RecordedBulletin> {};

TEST_P(RecordedBulletins, TheFetchedLogReadsAsTheSameBulletinCalledIn) {
  const RecordedBulletin& b = GetParam();
  ScratchDir dir;
  const std::string bulletin = fixture(kWeather / b.file);
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  for (const char* period : kForecastPeriods) server.reply(windsTarget(period), {200, bulletin});
  BriefingRequest request = requestTo(server);
  request.targetMinutes = wl::parseForUseWindow(std::string("FOR USE ") + b.forUse)->from;

  const BriefingOutcome outcome = fetch(request);
  ASSERT_TRUE(outcome.written) << outcome.failure;
  EXPECT_EQ(outcome.forecast, std::string("FOR USE ") + b.forUse + "Z");
  EXPECT_EQ(server.requests(), std::vector<std::string>{windsTarget("06")});

  ScratchDir::write("called.afp", modemLog(bulletin));
  const std::string fetched = forecastOf("briefer.afp");
  EXPECT_EQ(fetched, forecastOf("called.afp"));
  wl::WindForecast forecast;
  ASSERT_TRUE(wl::readWindsLog("briefer.afp", forecast));
  ASSERT_EQ(forecast.sets.size(), 1u);
  EXPECT_EQ(forecast.stations.size(), b.stations);  // every station, the last one too
  // The log holds the bulletin's lines as published, then the end mark.
  const std::string log = ScratchDir::read("briefer.afp");
  EXPECT_NE(log.find("TEMPS NEG ABV 24000\r\n\r\nFT  "), std::string::npos);
  EXPECT_TRUE(log.ends_with("\r\n==\r\n")) << log.substr(log.size() - 80);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RecordedBulletins,
    ::testing::Values(RecordedBulletin{"fd1us1-2026-02-01.txt", "0200-0900", 176},
                      RecordedBulletin{"fd1ak1-2019-09-06.txt", "1400-2100", 36},
                      RecordedBulletin{"fd1hw1-2019-09-03.txt", "1400-2100", 6}),
    namedAsPrinted);

TEST(RecordedBulletin, GroupsDecodeAsPublished) {
  ScratchDir dir;
  ScratchDir::write("called.afp", modemLog(fixture(kWeather / "fd1us1-2026-02-01.txt")));
  wl::WindForecast forecast;
  ASSERT_TRUE(wl::readWindsLog("called.afp", forecast));
  const wl::WindStation* sfo = forecast.find(forecast.sets[0], "SFO");
  const wl::WindStation* mia = forecast.find(forecast.sets[0], "MIA");
  const wl::WindStation* abq = forecast.find(forecast.sets[0], "ABQ");
  ASSERT_TRUE(sfo && mia && abq);
  // SFO 2011 2118+11 1824+06: 200/11, 210/18, 180/24.
  EXPECT_EQ(sfo->levels[0].direction * 1000 + sfo->levels[0].speed, 20011);
  EXPECT_EQ(sfo->levels[1].direction * 1000 + sfo->levels[1].speed, 21018);
  EXPECT_EQ(sfo->levels[2].direction * 1000 + sfo->levels[2].speed, 18024);
  // MIA's 24000 "7600-24": 260 degrees at 100 knots.
  EXPECT_EQ(mia->levels[wl::levelIndex(24000)].direction, 26);
  EXPECT_EQ(mia->levels[wl::levelIndex(24000)].speed, 100);
  // ABQ gives nothing below 9000 feet.
  EXPECT_FALSE(abq->levels[0].given);
  EXPECT_FALSE(abq->levels[1].given);
  EXPECT_TRUE(abq->levels[2].given);
}

TEST(FetchedLog, HoldsEachAirportsReportsUnderTheirHeadings) {
  ScratchDir dir;
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  server.reply(windsTarget("06"), {200, bulletinFor("1400-2100")});
  const std::string metar = fixture(kWeather / "metar-klax.txt");
  const std::string taf = fixture(kWeather / "taf-klax.txt");
  server.reply(reportTarget("metar", "KLAX"), {200, metar});
  server.reply(reportTarget("taf", "KLAX"), {200, taf});
  const BriefingOutcome outcome = fetch(requestTo(server, {"KLAX"}));
  ASSERT_TRUE(outcome.written) << outcome.failure;
  EXPECT_TRUE(outcome.missing.empty());
  const std::string log = ScratchDir::read("briefer.afp");
  const std::size_t end = log.find("\r\n==\r\n");
  ASSERT_NE(end, std::string::npos);
  std::string expected = "METAR KLAX\r\n";
  for (const std::string& body : {metar, std::string("TAF KLAX\n") + taf})
    for (char c : body) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(log.substr(end + 6), expected);
}

TEST(FetchedLog, AMissingReportIsNamedAndTheWindsAreStillWritten) {
  ScratchDir dir;
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  server.reply(windsTarget("06"), {200, bulletinFor("1400-2100")});
  server.reply(reportTarget("metar", "KSFO"),
               {200, "METAR KSFO 041756Z 29012KT 10SM FEW008 14/09 A3012\n"});
  server.reply(reportTarget("taf", "KSFO"), {204, ""});
  server.reply(reportTarget("metar", "KXYZ"), {204, ""});
  server.reply(reportTarget("taf", "KXYZ"), {200, "\n"});
  const BriefingOutcome outcome = fetch(requestTo(server, {"KSFO", "KXYZ"}));
  ASSERT_TRUE(outcome.written) << outcome.failure;
  EXPECT_EQ(outcome.missing, (std::vector<std::string>{"TAF KSFO", "METAR KXYZ", "TAF KXYZ"}));
  EXPECT_EQ(missingReportsText(outcome.missing),
            "No report from the weather service: TAF KSFO, METAR KXYZ, TAF KXYZ");
  const std::string log = ScratchDir::read("briefer.afp");
  EXPECT_NE(log.find("==\r\nMETAR KSFO\r\nMETAR KSFO 041756Z"), std::string::npos);
  EXPECT_NE(log.find("\r\nTAF KSFO\r\nNONE\r\nMETAR KXYZ\r\nNONE\r\nTAF KXYZ\r\nNONE\r\n"),
            std::string::npos);
  EXPECT_NE(forecastOf("briefer.afp").find("\nBOS 34010 02020 05025 -----"), std::string::npos);
}

// Which forecast the briefing takes for a departure: 6 hours 1400-2100Z, 12 hours
// 2100-0600Z, 24 hours 0600-1800Z; asked in that order until one holds the time.
struct PeriodCase {
  const char* departure;
  std::vector<const char*> asked;
  const char* written;
};
void PrintTo(const PeriodCase& c, std::ostream* os) { *os << "departure " << c.departure; }

class ForecastPeriod : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(ForecastPeriod, IsTheFirstWhoseHoursHoldTheDeparture) {
  const PeriodCase& c = GetParam();
  ScratchDir dir;
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  server.reply(windsTarget("06"), {200, bulletinFor("1400-2100")});
  server.reply(windsTarget("12"), {200, bulletinFor("2100-0600")});
  server.reply(windsTarget("24"), {200, bulletinFor("0600-1800")});
  BriefingRequest request = requestTo(server);
  request.targetMinutes =
      wl::parseForUseWindow(std::string("FOR USE ") + c.departure + "-" + c.departure)->from;
  const BriefingOutcome outcome = fetch(request);
  ASSERT_TRUE(outcome.written) << outcome.failure;
  std::vector<std::string> asked;
  for (const char* period : c.asked) asked.push_back(windsTarget(period));
  EXPECT_EQ(server.requests(), asked);
  EXPECT_EQ(outcome.forecast, std::string("FOR USE ") + c.written + "Z");
}

INSTANTIATE_TEST_SUITE_P(
    Departures, ForecastPeriod,
    ::testing::Values(PeriodCase{"1400", {"06"}, "1400-2100"},
                      PeriodCase{"2059", {"06"}, "1400-2100"},
                      PeriodCase{"2100", {"06", "12"}, "2100-0600"},  // the 6-hour's end
                      PeriodCase{"0300", {"06", "12"}, "2100-0600"},  // across midnight
                      PeriodCase{"0600", {"06", "12", "24"}, "0600-1800"},
                      PeriodCase{"1359", {"06", "12", "24"}, "0600-1800"}),
    namedAsPrinted);

TEST(ForecastPeriod, NoneHoldingTheTimeTakesTheSixHourOne) {
  ScratchDir dir;
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  for (const char* period : kForecastPeriods)
    server.reply(windsTarget(period), {200, bulletinFor("1400-1500")});
  BriefingRequest request = requestTo(server);
  request.targetMinutes = 2 * 60;
  const BriefingOutcome outcome = fetch(request);
  ASSERT_TRUE(outcome.written) << outcome.failure;
  EXPECT_EQ(server.requests().size(), 3u);
  EXPECT_EQ(outcome.forecast, "FOR USE 1400-1500Z");
}

// Every way the service can fail: nothing is written and the reason is said.
struct FailureCase {
  const char* name;
  FixtureReply winds;
  const char* reason;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ServiceFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ServiceFailure, KeepsThePreviousLogAndSaysWhy) {
  const FailureCase& c = GetParam();
  ScratchDir dir;
  ScratchDir::write("briefer.afp", kPrevious);
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  server.reply(windsTarget("06"), c.winds);
  const auto start = std::chrono::steady_clock::now();
  const BriefingOutcome outcome = fetch(requestTo(server, {"KSFO"}));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(outcome.written);
  EXPECT_NE(outcome.failure.find(c.reason), std::string::npos) << outcome.failure;
  EXPECT_EQ(ScratchDir::read("briefer.afp"), kPrevious);
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
  EXPECT_LT(took, std::chrono::seconds(5));  // the 2-second time-out holds
}

const std::string kHtml =
    "<!DOCTYPE html>\n<html><head><title>Service "
    "Unavailable</title></head>\n<body>down</body></html>\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ServiceFailure,
    ::testing::Values(
        FailureCase{"404",
                    {404, "Not Found: no such product\n"},
                    "weather service answered HTTP 404: Not Found: no such product"},
        FailureCase{"500",
                    {500, "\n  database offline  \nretry later\n"},
                    "weather service answered HTTP 500: database offline"},
        FailureCase{"400 after the product ended",
                    {400, "{\"error\":\"Invalid product\"}"},
                    "weather service answered HTTP 400: {\"error\":\"Invalid product\"}"},
        FailureCase{"never answers",
                    {200, "", "text/plain", FixtureReply::Kind::silent},
                    "weather service did not answer in time: Operation timed out"},
        FailureCase{"stops half-way",
                    {200, bulletinFor("1400-2100"), "text/plain", FixtureReply::Kind::halfWay},
                    "weather service broke off its answer: transfer closed"},
        FailureCase{"10 MB body",
                    {200, std::string(10 * 1024 * 1024, 'X')},
                    "weather service sent more than 2 MB: given up"},
        FailureCase{
            "10 MB body of no stated length",
            {200, std::string(10 * 1024 * 1024, 'X'), "text/plain", FixtureReply::Kind::unsized},
            "weather service sent more than 2 MB: given up"},
        FailureCase{"HTML error page",
                    {200, kHtml, "text/html"},
                    "weather service sent no winds-aloft bulletin: <!DOCTYPE html>"},
        FailureCase{
            "empty winds", {204, ""}, "weather service sent no winds-aloft bulletin: (empty)"},
        FailureCase{"a title without a table",
                    {200, "VALID 041800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\n"},
                    "weather service sent no winds-aloft bulletin: VALID 041800Z"}),
    namedAsPrinted);

TEST(ServiceFailure, AFailedReportRequestKeepsThePreviousLogToo) {
  ScratchDir dir;
  ScratchDir::write("briefer.afp", kPrevious);
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  server.reply(windsTarget("06"), {200, bulletinFor("1400-2100")});
  server.reply(reportTarget("metar", "KSFO"), {200, "METAR KSFO 041756Z 29012KT\n"});
  server.reply(reportTarget("taf", "KSFO"), {503, "Service Unavailable\n"});
  const BriefingOutcome outcome = fetch(requestTo(server, {"KSFO"}));
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(outcome.failure, "weather service answered HTTP 503: Service Unavailable");
  EXPECT_EQ(ScratchDir::read("briefer.afp"), kPrevious);
}

TEST(ServiceFailure, AReportAnswerThatIsNoReportOfTheAirportIsNotLogged) {
  ScratchDir dir;
  ScratchDir::write("briefer.afp", kPrevious);
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  server.reply(windsTarget("06"), {200, bulletinFor("1400-2100")});
  server.reply(reportTarget("metar", "KSFO"),
               {200, "<html><body>Sign in to the hotel's network</body></html>\n", "text/html"});
  const BriefingOutcome outcome = fetch(requestTo(server, {"KSFO"}));
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(outcome.failure,
            "weather service sent no METAR KSFO: <html><body>Sign in to the hotel's "
            "network</body></html>");
  EXPECT_EQ(ScratchDir::read("briefer.afp"), kPrevious);
}

TEST(ServiceFailure, ALogThatCannotBeWrittenSaysSo) {
  ScratchDir dir;
  fs::create_directory("briefer.afp");  // no file can replace it
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  server.reply(windsTarget("06"), {200, bulletinFor("1400-2100")});
  const BriefingOutcome outcome = fetch(requestTo(server));
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(outcome.failure, "UNABLE TO WRITE briefer.afp");
  EXPECT_TRUE(fs::is_directory("briefer.afp"));
}

TEST(ServiceFailure, AStoppedServerIsUnreachable) {
  ScratchDir dir;
  ScratchDir::write("briefer.afp", kPrevious);
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  const BriefingRequest request = requestTo(server);
  server.stop();
  const BriefingOutcome outcome = fetch(request);
  EXPECT_FALSE(outcome.written);
  EXPECT_TRUE(outcome.failure.starts_with("weather service unreachable: ")) << outcome.failure;
  EXPECT_NE(outcome.failure.find("Couldn't connect to server"), std::string::npos);
  EXPECT_EQ(ScratchDir::read("briefer.afp"), kPrevious);
}

TEST(ServiceFailure, GivingUpEndsAWaitingRequestAtOnce) {
  ScratchDir dir;
  ScratchDir::write("briefer.afp", kPrevious);
  FixtureHttpServer server;
  ASSERT_TRUE(server.started());
  server.reply(windsTarget("06"), {200, "", "text/plain", FixtureReply::Kind::silent});
  BriefingRequest request = requestTo(server);
  request.service.limits.totalSeconds = 30;
  const auto start = std::chrono::steady_clock::now();
  const BriefingOutcome outcome = fetch(request, [&] {
    return std::chrono::steady_clock::now() - start > std::chrono::milliseconds(300);
  });
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(outcome.failure, "internet briefing given up");
  EXPECT_LT(took, std::chrono::milliseconds(1000));
  EXPECT_EQ(ScratchDir::read("briefer.afp"), kPrevious);
}

TEST(BriefingAirports, AreTheWordsGivenElseThePlansEnds) {
  ScratchDir dir;
  std::vector<std::string> airports;
  std::string refusal;
  ASSERT_TRUE(briefingAirports({}, airports, refusal));
  EXPECT_TRUE(airports.empty());  // no plan: the winds alone

  common::Endpoint origin, destination;
  origin.ident = "KSFO";
  destination.ident = "KLAX";
  std::string error;
  ASSERT_TRUE(common::writeEndpointFile(origin, destination, error)) << error;
  ASSERT_TRUE(briefingAirports({}, airports, refusal));
  EXPECT_EQ(airports, (std::vector<std::string>{"KSFO", "KLAX"}));
  ASSERT_TRUE(briefingAirports({"kpao", "O27"}, airports, refusal));
  EXPECT_EQ(airports, (std::vector<std::string>{"KPAO", "O27"}));

  for (const char* word : {"KS", "KSFOX", "K&F", "KS O", "KSF\n"}) {
    EXPECT_FALSE(briefingAirports({"KLAX", word}, airports, refusal)) << word;
    EXPECT_TRUE(refusal.starts_with("not an airport ident: ")) << refusal;
  }
}

TEST(WeatherServiceSetting, TakesAnAddressAndTimeOutsAndRefusesOthers) {
  ScratchDir dir;
  platform::forgetSettings();
  WeatherService service;
  std::string refusal;
  ASSERT_TRUE(readWeatherService(service, refusal)) << refusal;
  EXPECT_EQ(service.base, "https://aviationweather.gov/api/data");
  EXPECT_EQ(service.limits.connectSeconds, 10);
  EXPECT_EQ(service.limits.totalSeconds, 30);
  EXPECT_EQ(windsUrl(service, "12"),
            "https://aviationweather.gov/api/data/windtemp?region=all&level=low&fcst=12");
  EXPECT_EQ(reportUrl(service, Report::taf, "KSFO"),
            "https://aviationweather.gov/api/data/taf?ids=KSFO&format=raw");

  ScratchDir::write("platform.cfg",
                    "weather_service = http://127.0.0.1:8080/mirror/\nweather_timeout = 3\n");
  platform::forgetSettings();
  ASSERT_TRUE(readWeatherService(service, refusal)) << refusal;
  EXPECT_EQ(reportUrl(service, Report::metar, "KLAX"),
            "http://127.0.0.1:8080/mirror/metar?ids=KLAX&format=raw");
  EXPECT_EQ(service.limits.totalSeconds, 3);

  const struct {
    const char* file;
    const char* refusal;
  } bad[] = {
      {"weather_service = ftp://mirror/data\n",
       "platform.cfg line 1: weather_service must be an address beginning https:// or http://"},
      {"weather_service = file:///etc/passwd\n",
       "platform.cfg line 1: weather_service must be an address beginning https:// or http://"},
      {"# x\nweather_connect_timeout = 0\n",
       "platform.cfg line 2: weather_connect_timeout must be whole seconds from 1 to 600"},
      {"weather_timeout = 10s\n",
       "platform.cfg line 1: weather_timeout must be whole seconds from 1 to 600"},
  };
  for (const auto& c : bad) {
    ScratchDir::write("platform.cfg", c.file);
    platform::forgetSettings();
    EXPECT_FALSE(readWeatherService(service, refusal)) << c.file;
    EXPECT_EQ(refusal, c.refusal);
  }
  platform::forgetSettings();
}

}  // namespace
