#pragma once
// Expands the pilot's routing (navaids, intersections and airways) into the waypoints of
// "route$$$.$$$", in the order they are flown, or says why the routing is refused.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "aerodata/fatal.h"
#include "common/plan/work_files.h"

namespace routegen {

// Exit statuses of routegen.
inline constexpr int kRouteWritten = 0;
inline constexpr int kRouteRefused = 255;

enum ItemKind { kInvalid = 0, kNavaid = 1, kIntersection = 2, kVictorAirway = 3, kJetAirway = 4 };

struct RouteItem {
  std::string text;  // upper-cased; airways normalised
  int kind = kInvalid;
  int32_t offset = -2;  // in the kind's database; negative when its index lacks it
};

// The routing's items, each looked up in its index; a fault of the databases ends it.
struct Routing {
  std::vector<RouteItem> items;  // the first and the last empty: the neighbours of the ends
  std::optional<aerodata::Fatal> fatal;
};
Routing readRouting(const std::vector<std::string>& arguments);

// Why the expansion refuses a routing.
struct InvalidItems {
  std::vector<std::string> texts;  // every item of no kind, or not in its index
};
struct FixNotOnAirway {
  std::string fix;  // the airway's neighbour; empty when the airway has none
  std::string airway;
};
struct TooManyWaypoints {};
using Refusal = std::variant<aerodata::Fatal, InvalidItems, FixNotOnAirway, TooManyWaypoints>;

struct Expansion {
  std::vector<common::Waypoint> waypoints;  // each from its database record
  std::optional<Refusal> refusal;
};
// The waypoints of a routing's items as readRouting gives them.
Expansion expandRouting(const std::vector<RouteItem>& items);

}  // namespace routegen
