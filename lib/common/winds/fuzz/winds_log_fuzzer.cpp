// Feeds arbitrary bytes to the briefing-log reader (as they come, or after a title and a
// header of either table layout) and to the station-list reader, then computes the winds of
// a few points from what was read. The first byte picks the case.
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/winds/wind_station_list.h"
#include "common/winds/winds_aloft_log.h"
#include "common/winds/winds_compute.h"

namespace {

const char* const kPrefixes[] = {
    "",
    "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\nFEET  ABI     ABQ     BOS\n",
    ("VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\n\n"
     "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\n"),
};

template <typename Parse>
auto parseBytes(const std::string& text, std::size_t maxLength, Parse parse) {
  FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  if (!file) std::abort();
  common::TextLineReader lines(file, maxLength);
  auto result = parse(lines);
  std::fclose(file);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<common::RefStation> stations = {
      {"ABI", 32.48, 99.86, -4}, {"ABQ", 35.04, 106.82, -9}, {"BOS", 42.36, 70.99, 14}};
  common::winds_log::WindForecast forecast;
  if (data[0] % 4 == 3) {
    stations = parseBytes(bytes, 80, common::parseRefStations);
    if (stations.size() > common::kMaxRefStations) std::abort();
    forecast = parseBytes(std::string(kPrefixes[1]) + " 3000 2215   7325   9900\n", 199,
                          common::winds_log::parseWindsLog);
  } else {
    forecast = parseBytes(kPrefixes[data[0] % 4] + bytes, common::winds_log::kMaxLineLength,
                          common::winds_log::parseWindsLog);
  }
  if (forecast.stations.size() > common::winds_log::kMaxStations ||
      forecast.sets.size() > common::winds_log::kMaxSets)
    std::abort();
  std::vector<common::WindPoint> points = {
      {"KABI", 32.41, 99.68}, {"ABQ", 35.0, 106.7}, {"FAR", 10.0, 10.0}, {"BOS", 42.3, 71.1}};
  const int32_t altitudes[] = {-5, 0, 4500, 9000, 13500, 39000, 60000};
  common::StationChoice choice;
  for (const auto& set : forecast.sets) {
    if (set.first > set.end || set.end > forecast.stations.size()) std::abort();
    for (int32_t altitude : altitudes)
      common::computeWinds(forecast, set, stations, points, altitude, choice);
  }
  return 0;
}
