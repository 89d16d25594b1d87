// The printed log of a fixed route under any flight figures and departure word: the input's
// lines are the eight command-line words. No figure may crash or overflow the pages.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/navlog/leg_engine.h"
#include "common/plan/departure_time.h"
#include "common/plan/flight_args.h"
#include "hardlog/printed_log.h"

namespace {

common::Endpoint airport(const char* ident, float lat, float lon, int elevation) {
  common::Endpoint e;
  e.ident = ident;
  e.name = "FIELD";
  e.city = "TOWN";
  e.state = "NM";
  e.latitude = lat;
  e.longitude = lon;
  e.magVar = 10;
  e.elevation = elevation;
  e.ctaf = 122.8f;
  return e;
}

// Forty waypoints between the two airports carry the log past the 18 legs of the first page, so
// page breaks are run too. Only two idents occur, so names repeat along the route.
common::PlanFiles route() {
  common::PlanFiles plan;
  plan.origin = airport("KABQ", 35.04f, 106.61f, 5355);
  plan.destination = airport("KDEN", 39.86f, 104.67f, 5434);
  for (int i = 0; i < 40; ++i) {
    common::Waypoint w;
    w.form = i % 3 ? common::WaypointForm::Navaid : common::WaypointForm::Intersection;
    w.ident = i % 3 ? "SAF" : "ALIRE";
    w.latitude = 35.1f + i * 0.1f;
    w.longitude = 106.6f - (i % 5) * 0.2f;
    w.magVar = i % 3 ? 12 : 0;
    w.fixType = "R ";
    plan.waypoints.push_back(w);
    // The first number stays within 0 to 360; the second stays below 190, or is -1 at every fourth
    // waypoint: i = 5 gives 185 and 65, i = 4 gives 148 and -1.
    plan.winds.push_back({w.ident, (i * 37) % 361, i % 4 ? (i * 13) % 190 : -1});
  }
  return plan;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> words(8);
  for (std::string& word : words) {
    const std::size_t end = input.find('\n');
    word = std::string(input.substr(0, end));
    // After the last line end is npos, and end + 1 would wrap to 0 and hand the same text to the
    // next word; emptying the input leaves the remaining words empty.
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }
  char* args[7];
  // The pointers lead into the strings of words, which must stay unchanged while they are in use.
  for (int i = 0; i < 7; ++i) args[i] = words[static_cast<std::size_t>(i)].data();
  const common::FlightParams params = common::parseFlightArgs(args);
  static const common::PlanFiles plan = route();
  const common::NavLog log = common::computeNavLog(plan, params);

  const std::optional<common::DepartureTime> departure = common::parseDepartureTime(words[7]);
  if (!departure) return 0;  // refused before printing

  // The pages are formatted in full and then discarded.
  std::FILE* out = std::fopen("/dev/null", "wb");
  if (!out) std::abort();
  hardlog::printNavLog(out, plan, log, params,
                       departure->given ? std::optional<int>(departure->minutes) : std::nullopt);
  std::fclose(out);
  return 0;
}
