#include "briefer/fetch_briefing.h"

#include <cstdio>
#include <ctime>

#include "briefer/internet_briefing.h"
#include "common/plan/work_file_names.h"

namespace briefer {

namespace {

constexpr int kWritten = 0, kNotWritten = 255;

int refuse(const std::string& why) {
  std::fprintf(stderr, "briefer: %s %s\n", why.c_str(), keptLogText().c_str());
  return kNotWritten;
}

}  // namespace

int targetMinutes(std::optional<int> departure) {
  if (departure) return *departure;
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  return utc.tm_hour * 60 + utc.tm_min;
}

int fetchFromShell(const std::vector<std::string>& idents, std::optional<int> departure) {
  BriefingRequest request;
  std::string refusal;
  if (!readWeatherService(request.service, refusal) ||
      !briefingAirports(idents, request.airports, refusal))
    return refuse(refusal);
  request.targetMinutes = targetMinutes(departure);
  const BriefingOutcome outcome = fetchBriefing(request, [](const std::string&) {}, {});
  if (!outcome.written) return refuse(outcome.failure);
  if (const std::string missing = missingReportsText(outcome.missing); !missing.empty())
    std::fprintf(stderr, "briefer: %s\n", missing.c_str());
  std::printf("%s written%s%s\n", common::kBriefingLogFile,
              outcome.forecast.empty() ? "" : ": winds ", outcome.forecast.c_str());
  return kWritten;
}

}  // namespace briefer
