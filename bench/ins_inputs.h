#pragma once
// The inputs of the INS benchmarks: the longest route (149 waypoints) eastward from KLAX,
// a briefing log of 100 forecast stations in one set and the longest station list (175
// stations on a grid over the route's band, the 100 nearest the route forecast), so that
// every point finds its station and gets a wind.
#include <string>

#include "common/plan/work_files.h"

namespace ins_inputs {

common::Endpoint origin();
common::Endpoint destination();
std::string hundredStationLog();  // "briefer.afp"
std::string stationList();        // "windalft.loc"
std::string longestRoute();       // "route$$$.$$$"

}  // namespace ins_inputs
