#pragma once
// The texts of the list's rows, in the columns of legtune/row_layout.h: an appended wind
// lands exactly on the cells of the direction and velocity fields.
#include <string>

#include "common/plan/work_files.h"

namespace legtune {

std::string airportRow(const common::Endpoint& airport);  // the origin and the destination
std::string waypointRow(const common::Waypoint& waypoint);
// The row with a wind appended.
std::string withWind(const std::string& row, int windDir, int windVel);

}  // namespace legtune
