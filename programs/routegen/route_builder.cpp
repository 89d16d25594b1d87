#include "routegen/route_builder.h"

#include <cctype>
#include <optional>
#include <utility>

#include "aerodata/airway_file.h"
#include "aerodata/data_files.h"
#include "aerodata/ident_index.h"
#include "aerodata/intersection_file.h"
#include "aerodata/navaid_file.h"
#include "common/text/number_text.h"
#include "common/text/strfmt.h"

namespace routegen {

using common::strfmt;
using common::Waypoint;
using common::WaypointForm;

namespace {

constexpr size_t kMaxItemLength = 6;
// A route of more waypoints than a plan holds is refused.
constexpr size_t kMostWaypoints = common::kMaxWaypoints;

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
  if (common::isIntersectionIdent(text)) kind = kIntersection;
  std::int32_t number =
      common::leadingInteger(std::string_view(text).substr(1));  // J60 gives 60, JAMES 0
  if (text[0] == 'J' && number != 0) kind = kJetAirway;
  if (text[0] == 'V' && number != 0) kind = kVictorAirway;
  return kind;
}

aerodata::AirwayKind airwayKind(int kind) {
  return kind == kJetAirway ? aerodata::AirwayKind::Jet : aerodata::AirwayKind::Low;
}

const char* indexFileFor(int kind) {
  switch (kind) {
    case kNavaid:
      return aerodata::files::kNavaidIndex;
    case kIntersection:
      return aerodata::files::kIntersectionIndex;
    default:
      return aerodata::airwayIndexFile(airwayKind(kind));
  }
}

bool isAirway(int kind) { return kind == kVictorAirway || kind == kJetAirway; }

Expansion refused(Refusal refusal) { return {{}, std::move(refusal)}; }

// The waypoint's database record; an ident that the databases do not hold (an airway naming
// a fix the fix files lack) is a fault of the data, never a short line.
bool waypointRecord(const RouteWaypoint& point, Waypoint& w,
                    std::optional<aerodata::Fatal>& fatal) {
  w.ident = point.ident;
  const bool intersection = common::isIntersectionIdent(point.ident);
  const char* index = indexFileFor(intersection ? kIntersection : kNavaid);
  aerodata::IdentLookup found = aerodata::findIdent(point.ident, index);
  if (found.fatal) {
    fatal = found.fatal;
    return false;
  }
  aerodata::Lookup record;
  if (found.offset >= 0 && intersection) {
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
    fatal = aerodata::Fatal{strfmt("Database fault: %s is not in %s", point.ident.c_str(), index),
                            kRouteRefused};
    return false;
  }
  return true;
}

}  // namespace

Routing readRouting(const std::vector<std::string>& arguments) {
  // Entry 0 and the entry after the last item stay empty: the neighbours of the ends.
  Routing routing;
  std::vector<RouteItem>& items = routing.items;
  items.resize(1);
  for (const std::string& argument : arguments) {
    if (argument.empty()) continue;
    RouteItem item;
    item.text = upperCase(argument);
    item.kind = classify(item.text);
    if (isAirway(item.kind)) item.text = aerodata::normaliseAirwayName(item.text);
    if (item.kind != kInvalid) {
      aerodata::IdentLookup found = aerodata::findIdent(item.text, indexFileFor(item.kind));
      if (found.fatal) {
        routing.fatal = found.fatal;
        return routing;
      }
      item.offset = found.offset;
    }
    items.push_back(item);
  }
  items.emplace_back();
  return routing;
}

Expansion expandRouting(const std::vector<RouteItem>& items) {
  const size_t last = items.size() - 2;

  InvalidItems invalid;
  for (size_t i = 1; i <= last; ++i) {
    if (items[i].offset < 0) invalid.texts.push_back(items[i].text);
  }
  if (!invalid.texts.empty()) return refused(std::move(invalid));

  for (size_t i = 1; i <= last; ++i) {
    const RouteItem& airway = items[i];
    if (!isAirway(airway.kind)) continue;
    aerodata::SegmentCheck check = aerodata::checkAirwaySegment(
        airwayKind(airway.kind), airway.text, items[i - 1].text, items[i + 1].text, airway.offset);
    if (check.fatal) return refused(*check.fatal);
    if (check.result != 0)
      return refused(FixNotOnAirway{items[i + check.result].text, airway.text});
  }

  std::vector<RouteWaypoint> waypoints;
  for (size_t i = 1; i <= last; ++i) {
    const RouteItem& item = items[i];
    if (isAirway(item.kind)) {
      aerodata::Segment segment = aerodata::airwaySegment(
          airwayKind(item.kind), item.text, items[i - 1].text, items[i + 1].text, item.offset);
      if (segment.fatal) return refused(*segment.fatal);
      if (segment.tooLong || waypoints.size() + segment.fixes.size() > kMostWaypoints)
        return refused(TooManyWaypoints{});
      for (const aerodata::SegmentFix& fix : segment.fixes)
        waypoints.push_back({fix.fix, fix.navFlag});
    } else {
      waypoints.push_back({item.text, 'Y'});
    }
    if (waypoints.size() > kMostWaypoints) return refused(TooManyWaypoints{});
  }

  Expansion expansion;
  for (const RouteWaypoint& point : waypoints) {
    if (point.ident.empty() || point.ident.size() == 4 || point.ident.size() > 5) continue;
    Waypoint record;
    std::optional<aerodata::Fatal> fatal;
    if (!waypointRecord(point, record, fatal)) return refused(*fatal);
    expansion.waypoints.push_back(record);
  }
  return expansion;
}

}  // namespace routegen
