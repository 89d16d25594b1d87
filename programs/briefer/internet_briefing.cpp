#include "briefer/internet_briefing.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "briefer/briefing_log.h"
#include "common/plan/work_file_names.h"
#include "common/plan/work_files.h"
#include "common/text/file_io.h"
#include "common/text/text_fields.h"

namespace briefer {

namespace {

namespace wl = common::winds_log;
using Outcome = HttpReply::Outcome;

constexpr long kOk = 200, kNoData = 204;

std::string sizeText(std::size_t bytes) {
  return bytes % (1024 * 1024) == 0 ? std::to_string(bytes / (1024 * 1024)) + " MB"
                                    : std::to_string(bytes) + " bytes";
}

// Why a request gave no usable answer, or "" when it did (status 200 or 204).
std::string failureOf(const HttpReply& reply, const HttpLimits& limits) {
  switch (reply.outcome) {
    case Outcome::answered:
      if (reply.status == kOk || reply.status == kNoData) return "";
      return "weather service answered HTTP " + std::to_string(reply.status) + ": " +
             firstLineOf(reply.body);
    case Outcome::unreachable:
      return "weather service unreachable: " + reply.error;
    case Outcome::timedOut:
      return "weather service did not answer in time: " + reply.error;
    case Outcome::tooLarge:
      return "weather service sent more than " + sizeText(limits.maxBody) + ": given up";
    case Outcome::brokenOff:
      return "weather service broke off its answer: " + reply.error;
    case Outcome::certificate:
      return "weather service certificate not accepted: " + reply.error;
    case Outcome::givenUp:
      return "internet briefing given up";
    case Outcome::failed:
      break;
  }
  return "weather service request failed: " + reply.error;
}

struct Bulletin {
  std::string body;
  std::optional<wl::ForUseWindow> forUse;
};

// The bulletin to write, or false with why.
bool fetchBulletin(const BriefingRequest& request, const Progress& progress, const GiveUp& giveUp,
                   Bulletin& chosen, std::string& failure) {
  bool have = false;
  for (const char* period : kForecastPeriods) {
    progress(std::string("Fetching the ") + (period[0] == '0' ? period + 1 : period) +
             "-hour winds aloft forecast");
    const HttpReply reply =
        httpGet(windsUrl(request.service, period), request.service.limits, giveUp);
    if (failure = failureOf(reply, request.service.limits); !failure.empty()) return false;
    const BulletinCheck check = checkBulletin(reply.body);
    if (!check.winds) {
      failure = "weather service sent no winds-aloft bulletin: " + firstLineOf(reply.body);
      return false;
    }
    const bool covers = !check.forUse || wl::windowCovers(*check.forUse, request.targetMinutes);
    if (!have || covers) {
      chosen = {reply.body, check.forUse};
      have = true;
    }
    if (covers) return true;
  }
  return true;  // none holds the time: the soonest, whose hours the editor then names
}

}  // namespace

BriefingOutcome fetchBriefing(const BriefingRequest& request, const Progress& progress,
                              const GiveUp& giveUp) {
  BriefingOutcome outcome;
  Bulletin bulletin;
  if (!fetchBulletin(request, progress, giveUp, bulletin, outcome.failure)) return outcome;
  std::vector<AirportReports> reports;
  for (const std::string& ident : request.airports) {
    for (const Report kind : {Report::metar, Report::taf}) {
      const std::string heading = std::string(reportName(kind)) + " " + ident;
      progress("Fetching the " + heading);
      const HttpReply reply =
          httpGet(reportUrl(request.service, kind, ident), request.service.limits, giveUp);
      if (outcome.failure = failureOf(reply, request.service.limits); !outcome.failure.empty())
        return outcome;
      if (!holdsReport(reply.body)) {
        outcome.missing.push_back(heading);
      } else if (reply.body.find(ident) == std::string::npos) {
        // A page that is no report of the airport (a portal's, an error's): not logged.
        outcome.failure = "weather service sent no " + heading + ": " + firstLineOf(reply.body);
        return outcome;
      }
      reports.push_back({heading, reply.body});
    }
  }
  if (const common::WriteResult written =
          common::writeWholeFile(common::kBriefingLogFile, briefingLog(bulletin.body, reports));
      !written) {
    outcome.failure = common::unableToWrite(common::kBriefingLogFile);
    return outcome;
  }
  outcome.written = true;
  if (bulletin.forUse) outcome.forecast = "FOR USE " + wl::windowText(*bulletin.forUse);
  return outcome;
}

bool briefingAirports(const std::vector<std::string>& words, std::vector<std::string>& airports,
                      std::string& refusal) {
  airports.clear();
  for (std::string word : words) {
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    if (!isAirportIdent(word)) {
      refusal = "not an airport ident: " + firstLineOf(word);
      return false;
    }
    airports.push_back(word);
  }
  if (!words.empty()) return true;
  common::Endpoint origin, destination;
  std::string error;
  if (!common::readEndpointFile(origin, destination, error)) return true;  // no plan: winds only
  for (const common::Endpoint* end : {&origin, &destination}) {
    const std::string ident = common::trimBothEnds(end->ident);
    if (isAirportIdent(ident) &&
        std::find(airports.begin(), airports.end(), ident) == airports.end())
      airports.push_back(ident);
  }
  return true;
}

std::string missingReportsText(const std::vector<std::string>& missing) {
  std::string text;
  for (const std::string& report : missing) text += (text.empty() ? "" : ", ") + report;
  return text.empty() ? text : "No report from the weather service: " + text;
}

std::string keptLogText() { return std::string("(") + common::kBriefingLogFile + " kept)"; }

}  // namespace briefer
