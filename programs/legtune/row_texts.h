#pragma once
// The texts of the list's rows, printed from screen column 3: the latitude lands on text
// columns 20-28, the longitude on 32-40, and an appended wind on 51-53 (direction) and
// 65-67 (velocity), exactly the cells of the direction and velocity fields.
#include <string>

#include "common/plan/work_files.h"

namespace legtune {

std::string airportRow(const common::Endpoint& airport);  // the origin and the destination
std::string waypointRow(const common::Waypoint& waypoint);
// The row with a wind appended.
std::string withWind(const std::string& row, int windDir, int windVel);

}  // namespace legtune
