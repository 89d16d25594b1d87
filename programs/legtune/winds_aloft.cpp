#include "legtune/winds_aloft.h"

#include <sys/stat.h>

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "common/plan/work_file_names.h"
#include "common/text/data_path.h"
#include "common/winds/wind_station_list.h"
#include "common/winds/winds_aloft_log.h"
#include "common/winds/winds_compute.h"
#include "legtune/listed_waypoints.h"
#include "legtune/winds_windows.h"

namespace legtune {

namespace {

using common::WindPoint;
using common::winds_log::WindForecast;

// The work files carry positions with four decimals; rounding the float back to them gives
// the number the file holds.
double asWritten(float degrees) {
  return std::round(static_cast<double>(degrees) * 10000.0) / 10000.0;
}

CalendarDate dateOf(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

// A log written on another day of the year (the year is not compared) gets the caution box.
void cautionWhenDatedOtherDay(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return;
  CalendarDate today = dateOf(std::time(nullptr)), fileDate = dateOf(info.st_mtime);
  if (today.day != fileDate.day || today.month != fileDate.month) showDateCaution(today, fileDate);
}

std::size_t chooseSet(const WindForecast& forecast) {
  if (forecast.sets.size() == 1) return 0;
  std::vector<std::string> titles;
  for (const auto& set : forecast.sets) titles.push_back(set.title);
  return chooseWindSet(titles);
}

// The origin and the route's waypoints, or only those listed when listedIdents is given.
bool readRoutePoints(const common::Endpoint& origin, const std::vector<std::string>* listedIdents,
                     std::vector<WindPoint>& points) {
  std::vector<common::Waypoint> waypoints;
  std::string error;
  if (!common::readRouteFile(waypoints, error)) return false;
  if (listedIdents) waypoints = listedWaypoints(waypoints, *listedIdents);
  points.clear();
  points.push_back({origin.ident, asWritten(origin.latitude), asWritten(origin.longitude)});
  for (const common::Waypoint& w : waypoints)
    points.push_back({w.ident, asWritten(w.latitude), asWritten(w.longitude)});
  return true;
}

WindsFill fillWinds(int32_t cruiseAltitude, const common::Endpoint& origin,
                    const std::vector<std::string>* listedIdents) {
  const std::string logPath = common::kBriefingLogFile;
  struct stat info {};
  if (stat(logPath.c_str(), &info) != 0) {
    showWindsMessage("BRIEFER Session file BRIEFER.AFP does not exist.");
    return {};
  }
  cautionWhenDatedOtherDay(logPath);
  WindForecast forecast;
  if (!common::winds_log::readWindsLog(logPath, forecast)) {
    showWindsMessage("BRIEFER Session file BRIEFER.AFP does not exist.");
    return {};
  }
  if (forecast.sets.empty()) {
    showWindsMessage("No winds aloft data found in BRIEFER file.");
    return {};
  }
  const std::size_t set = chooseSet(forecast);

  std::vector<common::RefStation> stations;
  if (!common::readRefStations(common::dataFilePath(common::kWindStationFile), stations)) {
    showWindsMessage("File windalft.loc is missing or unreadable.");
    return {};
  }
  std::vector<WindPoint> points;
  if (!readRoutePoints(origin, listedIdents, points)) {
    showWindsMessage("File ROUTE$$$.$$$ is missing or unreadable.");
    return {};
  }
  std::vector<common::WindEntry> entries;
  {
    SearchingWindow searching;
    common::StationChoice choice;  // none yet: an earlier call leaves no station behind
    entries = common::computeWinds(forecast, forecast.sets[set], stations, points, cruiseAltitude,
                                   choice);
  }
  std::string error;
  if (!common::writeWindFile(entries, error)) {
    showWindsMessage("File planwind.$$$ cannot be written.");
    return {};
  }
  return {true, forecast.sets[set].forUse};
}

}  // namespace

WindsFill fillWindsAloft(int32_t cruiseAltitude, const common::Endpoint& origin,
                         const std::vector<std::string>& listedIdents) {
  return fillWinds(cruiseAltitude, origin, &listedIdents);
}

WindsFill fillWindsAloft(int32_t cruiseAltitude, const common::Endpoint& origin) {
  return fillWinds(cruiseAltitude, origin, nullptr);
}

}  // namespace legtune
