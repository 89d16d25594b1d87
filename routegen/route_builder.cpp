#include "routegen/route_builder.h"

#include <cctype>
#include <optional>

#include "aerodata/airway_file.h"
#include "aerodata/console/fatal_report.h"
#include "aerodata/data_files.h"
#include "aerodata/ident_index.h"
#include "aerodata/intersection_file.h"
#include "aerodata/navaid_file.h"
#include "common/text/file_io.h"
#include "common/text/number_text.h"
#include "common/text/strfmt.h"
#include "common/plan/work_files.h"
#include "routegen/route_messages.h"

using common::Waypoint;
using common::WaypointForm;
using common::formatWaypoint;
using common::kRouteFile;
using common::strfmt;
using common::writeWholeFile;

namespace {

enum ItemKind { kInvalid = 0, kNavaid = 1, kIntersection = 2, kVictorAirway = 3, kJetAirway = 4 };

constexpr size_t kMaxItemLength = 6;
// The most of an invalid item's text that its message repeats: it still fits the row.
constexpr size_t kMaxShownItem = 58;
// A route of more waypoints than a plan holds is refused.
constexpr size_t kMostWaypoints = common::kMaxWaypoints;

struct RouteItem {
  std::string text;  // upper-cased; airways normalised
  int kind = kInvalid;
  int32_t offset = -2;
};

struct RouteWaypoint {
  std::string ident;
  char navFlag = 'Y';
};

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

int classify(const std::string& text) {
  if (text.size() > kMaxItemLength) return kInvalid;
  int kind = kInvalid;
  if (text.size() <= 3) kind = kNavaid;
  if (text.size() == 5) kind = kIntersection;
  std::int32_t number = common::leadingInteger(std::string_view(text).substr(1));  // J60 gives 60, JAMES 0
  if (text[0] == 'J' && number != 0) kind = kJetAirway;
  if (text[0] == 'V' && number != 0) kind = kVictorAirway;
  return kind;
}

aerodata::AirwayKind airwayKind(int kind) {
  return kind == kJetAirway ? aerodata::AirwayKind::Jet : aerodata::AirwayKind::Low;
}

const char* indexFileFor(int kind) {
  switch (kind) {
    case kNavaid: return aerodata::files::kNavaidIndex;
    case kIntersection: return aerodata::files::kIntersectionIndex;
    default: return aerodata::airwayIndexFile(airwayKind(kind));
  }
}

bool isAirway(int kind) { return kind == kVictorAirway || kind == kJetAirway; }

int refuse(const aerodata::Fatal& fatal) {
  aerodata::reportFatal(fatal);
  return fatal.exitStatus;
}

int refuseTooMany() {
  showOnRow25(std::string("More than 150 waypoints, Please") + " shorten your routing!");
  return kRouteRefused;
}

// The waypoint's line from its database record; an ident that the databases do not hold
// (an airway naming a fix the fix files lack) is a fault of the data, never a short line.
bool waypointLine(const RouteWaypoint& point, std::string& line, std::optional<aerodata::Fatal>& fatal) {
  Waypoint w;
  w.ident = point.ident;
  const char* index = indexFileFor(point.ident.size() == 5 ? kIntersection : kNavaid);
  aerodata::IdentLookup found = aerodata::findIdent(point.ident, index);
  if (found.fatal) {
    fatal = found.fatal;
    return false;
  }
  aerodata::Lookup record;
  if (found.offset >= 0 && point.ident.size() == 5) {
    aerodata::IntersectionRecord fix;
    record = aerodata::readIntersection(found.offset, fix);
    w.form = WaypointForm::Intersection;
    w.latitude = fix.latitude;
    w.longitude = fix.longitude;
    w.navFlag = point.navFlag;
    w.fixType = fix.fixType;
    w.description = fix.description;
  } else if (found.offset >= 0) {
    aerodata::NavaidRecord navaid;
    record = aerodata::readNavaid(found.offset, navaid);
    w.latitude = navaid.latitude;
    w.longitude = navaid.longitude;
    w.frequency = navaid.frequency;
    w.name = navaid.name;
    w.state = navaid.state;
    w.navType = navaid.navType;
    w.navClass = navaid.navClass;
    w.magVar = navaid.magVar;
  }
  if (record.fatal) {
    fatal = record.fatal;
    return false;
  }
  if (!record.found) {
    fatal = aerodata::Fatal{strfmt("Database fault: %s is not in %s", point.ident.c_str(), index), kRouteRefused};
    return false;
  }
  line = formatWaypoint(w);
  return true;
}

}  // namespace

int buildRoute(const std::vector<std::string>& arguments) {
  // Entry 0 and the entry after the last item stay empty: the neighbours of the ends.
  std::vector<RouteItem> items(1);
  for (const std::string& argument : arguments) {
    if (argument.empty()) continue;
    RouteItem item;
    item.text = upperCase(argument);
    item.kind = classify(item.text);
    if (isAirway(item.kind)) item.text = aerodata::normaliseAirwayName(item.text);
    if (item.kind != kInvalid) {
      aerodata::IdentLookup found = aerodata::findIdent(item.text, indexFileFor(item.kind));
      if (found.fatal) return refuse(*found.fatal);
      item.offset = found.offset;
    }
    items.push_back(item);
  }
  items.emplace_back();
  const size_t last = items.size() - 2;

  // Emptied before the routing is checked: a refused routing leaves an empty file.
  if (!writeWholeFile(kRouteFile, "")) {
    showOnRow25("UNABLE TO WRITE ROUTE$$$.$$$");
    return kRouteRefused;
  }

  bool invalid = false;
  for (size_t i = 1; i <= last; ++i) {
    if (items[i].offset >= 0) continue;
    showInBox(items[i].text.substr(0, kMaxShownItem) + " Invalid Routing Data");
    invalid = true;
  }
  if (invalid) return kRouteRefused;

  for (size_t i = 1; i <= last; ++i) {
    const RouteItem& airway = items[i];
    if (!isAirway(airway.kind)) continue;
    aerodata::SegmentCheck check = aerodata::checkAirwaySegment(
        airwayKind(airway.kind), airway.text, items[i - 1].text, items[i + 1].text, airway.offset);
    if (check.fatal) return refuse(*check.fatal);
    if (check.result != 0) {
      showInBox(items[i + check.result].text + " not in " + airway.text);
      return kRouteRefused;
    }
  }

  std::vector<RouteWaypoint> waypoints;
  for (size_t i = 1; i <= last; ++i) {
    const RouteItem& item = items[i];
    if (isAirway(item.kind)) {
      aerodata::Segment segment = aerodata::airwaySegment(airwayKind(item.kind), item.text, items[i - 1].text,
                                                          items[i + 1].text, item.offset);
      if (segment.fatal) return refuse(*segment.fatal);
      if (segment.tooLong || waypoints.size() + segment.fixes.size() > kMostWaypoints) return refuseTooMany();
      for (const aerodata::SegmentFix& fix : segment.fixes) waypoints.push_back({fix.fix, fix.navFlag});
    } else {
      waypoints.push_back({item.text, 'Y'});
    }
    if (waypoints.size() > kMostWaypoints) return refuseTooMany();
  }

  // Every line is made before any is written, so a refused route leaves the file empty.
  std::string text;
  for (const RouteWaypoint& point : waypoints) {
    if (point.ident.empty() || point.ident.size() == 4 || point.ident.size() > 5) continue;
    std::string line;
    std::optional<aerodata::Fatal> fatal;
    if (!waypointLine(point, line, fatal)) return refuse(*fatal);
    text += line + "\r\n";
  }
  if (!writeWholeFile(kRouteFile, text)) {
    showOnRow25("UNABLE TO WRITE ROUTE$$$.$$$");
    return kRouteRefused;
  }
  return kRouteWritten;
}
