#include "briefer/weather_service.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/base/settings.h"

namespace briefer {

namespace {

constexpr long kMaxTimeoutSeconds = 600;

std::string where(const char* name) {
  const std::string line = platform::settingLine(name);
  return line.empty() ? std::string(name) : line + ": " + name;
}

bool isAddress(std::string_view value) {
  if (!value.starts_with("https://") && !value.starts_with("http://")) return false;
  return std::none_of(value.begin(), value.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= ' ' || byte >= 127;
  });
}

bool readSeconds(const char* name, long& seconds, std::string& refusal) {
  const std::string text = platform::setting(name);
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 1 || value > kMaxTimeoutSeconds) {
    refusal = where(name) + " must be whole seconds from 1 to 600";
    return false;
  }
  seconds = value;
  return true;
}

}  // namespace

bool readWeatherService(WeatherService& service, std::string& refusal) {
  std::string base = platform::setting(kServiceSetting);
  if (!isAddress(base)) {
    refusal = where(kServiceSetting) + " must be an address beginning https:// or http://";
    return false;
  }
  while (base.ends_with('/')) base.pop_back();
  service.base = base;
  return readSeconds(kConnectTimeoutSetting, service.limits.connectSeconds, refusal) &&
         readSeconds(kTimeoutSetting, service.limits.totalSeconds, refusal);
}

std::string windsUrl(const WeatherService& service, std::string_view period) {
  return service.base + "/windtemp?region=all&level=low&fcst=" + std::string(period);
}

std::string_view reportName(Report report) { return report == Report::metar ? "METAR" : "TAF"; }

std::string reportUrl(const WeatherService& service, Report report, std::string_view ident) {
  return service.base + (report == Report::metar ? "/metar?ids=" : "/taf?ids=") +
         std::string(ident) + "&format=raw";
}

bool isAirportIdent(std::string_view ident) {
  return (ident.size() == 3 || ident.size() == 4) &&
         std::all_of(ident.begin(), ident.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

}  // namespace briefer
