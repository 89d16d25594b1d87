#pragma once
// How long a plan may be: the one limit every program that builds, edits or flies the route
// holds to.
namespace common {

// A plan flies at most this many legs; the waypoints between its endpoints are one fewer.
inline constexpr int kMaxLegs = 150;
inline constexpr int kMaxWaypoints = kMaxLegs - 1;

}  // namespace common
