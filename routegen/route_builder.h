#pragma once
// Expands the pilot's routing (navaids, intersections and airways) into the waypoints of
// "route$$$.$$$", in the order they are flown.
#include <string>
#include <vector>

// Exit statuses of routegen.
inline constexpr int kRouteWritten = 0;
inline constexpr int kRouteRefused = 255;

// Runs the whole expansion on the databases of the working directory; shows its messages
// and returns the exit status.
int buildRoute(const std::vector<std::string>& arguments);
