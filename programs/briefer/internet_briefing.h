#pragma once
// The internet briefing: today's winds-aloft bulletin and the airports' METARs and TAFs
// from the weather data service, written as a new "briefer.afp" in one piece. The previous
// log stays as it was unless the new one is written whole.
//
// The bulletin is the one whose FOR USE hours hold the target time (the plan's departure,
// else now): the 6-hour forecast, else the 12-hour, else the 24-hour one; when none does,
// the 6-hour one. Any failure to get an answer, a status other than 200 or 204, or a winds
// answer that is no bulletin, or a report answer that does not name its airport, ends the
// briefing with nothing written. A METAR or TAF the service has none of is named, and the
// rest is written.
#include <functional>
#include <string>
#include <vector>

#include "briefer/http_get.h"
#include "briefer/weather_service.h"

namespace briefer {

struct BriefingRequest {
  WeatherService service;
  std::vector<std::string> airports;  // idents the service is asked for, in order
  int targetMinutes = 0;              // UTC minutes after midnight the forecast is for
};

struct BriefingOutcome {
  bool written = false;
  std::string failure;               // why not, when not written
  std::vector<std::string> missing;  // "METAR KXYZ", the reports the service had none of
  std::string forecast;              // "FOR USE 1400-2100Z" of the bulletin written
};

// A line saying what is being asked for, before each request.
using Progress = std::function<void(const std::string&)>;

BriefingOutcome fetchBriefing(const BriefingRequest& request, const Progress& progress,
                              const GiveUp& giveUp);

// The airports to brief: the words given, when any (upper-cased), else the origin and
// destination of "origdest.$$$" when it can be read; false with why when a word is no
// airport ident.
bool briefingAirports(const std::vector<std::string>& words, std::vector<std::string>& airports,
                      std::string& refusal);

// "No report from the weather service: METAR KXYZ, TAF KXYZ"; "" when none is missing.
std::string missingReportsText(const std::vector<std::string>& missing);

// "(briefer.afp kept)", said after every failure.
std::string keptLogText();

}  // namespace briefer
