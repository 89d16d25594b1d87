#pragma once
// The weather data service the internet briefing asks: its address and time-outs, set in
// "platform.cfg", and the requests for the winds-aloft bulletin, METARs and TAFs.
//
//   BASE/windtemp?region=all&level=low&fcst=06   (or 12, 24): the low-level bulletin as text
//   BASE/metar?ids=KSFO&format=raw                the latest METAR, one report a line
//   BASE/taf?ids=KSFO&format=raw                  the TAF, its change groups on lines of their own
//
// A request the service has no data for is answered with status 204 and no body.
#include <string>
#include <string_view>

#include "briefer/http_get.h"

namespace briefer {

inline constexpr const char* kServiceSetting = "weather_service";
inline constexpr const char* kConnectTimeoutSetting = "weather_connect_timeout";
inline constexpr const char* kTimeoutSetting = "weather_timeout";

struct WeatherService {
  std::string base;  // without a trailing "/"
  HttpLimits limits;
};

// The service as "platform.cfg" sets it; false with why (the file's line named) when a
// value is none: an address must begin "https://" or "http://" (a test server, a mirror)
// and hold no blank or control character; a time-out is whole seconds from 1 to 600.
bool readWeatherService(WeatherService& service, std::string& refusal);

// The winds-aloft bulletins, in the order they are tried: the one valid soonest first.
inline constexpr const char* kForecastPeriods[] = {"06", "12", "24"};

std::string windsUrl(const WeatherService& service, std::string_view period);

enum class Report { metar, taf };
std::string_view reportName(Report report);  // "METAR", "TAF"
std::string reportUrl(const WeatherService& service, Report report, std::string_view ident);

// An ident the service can be asked for: 3 or 4 letters and digits (upper-cased by the
// caller). Anything else would change the request.
bool isAirportIdent(std::string_view ident);

}  // namespace briefer
