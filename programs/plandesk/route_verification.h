#pragma once
// F2: the route verification. Writes "origdest.$$$" from both airports and has routegen
// expand the routing words into "route$$$.$$$"; on success the waypoint editor runs.
#include <string>
#include <string_view>
#include <vector>

namespace plandesk {

// The words of a routing: runs of characters of codes 33 to 127; every other character
// separates them.
std::vector<std::string> routingWords(std::string_view routing);

// verifyRoute: true when routegen wrote the route.
bool verifyRoute();

// F2 as a whole: planSummary, verifyRoute, and on success the route counts as verified and
// legtune runs on the cruise altitude and, when the form has one, the departure time.
void verifyAndEditRoute();

}  // namespace plandesk
