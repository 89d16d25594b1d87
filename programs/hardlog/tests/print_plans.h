#pragma once
// Plans for the printed log whose figures can be worked out by hand: every leg runs one
// step due north along 106 W at 120 knots with no climb (the cruise altitude is below the
// field), so a 1-degree leg is 60.0 NM flown in 30 minutes (0:30) at 120 knots, and burns
// 5.0 at 10 per hour.
#include <string>
#include <vector>

#include "common/plan/work_files.h"

namespace printplans {

// The flight figures for hardlog: 4500 ft, 120 kt, 60 on board, 10 per hour, and departure.
std::vector<std::string> figures(const std::string& departure = "!",
                                 const std::string& fuelAmount = "60",
                                 const std::string& fuelRate = "10");

// KABQ at 35 N, `legs` legs of `step` degrees to KDEN, through navaids; winds as given.
void writeMeridianPlan(int legs, double step = 1.0,
                       const std::vector<common::WindEntry>& winds = {});

// KABQ, the navaid SAF at 36 N, the intersection ALIRE at 37 N, KDEN at 38 N.
void writeThreeLegPlan(const std::vector<common::WindEntry>& winds);

// The file target's bytes in "printer = file" form.
inline constexpr const char* kTarget = "log.prn";
void writePrinterSetting(const std::string& target = kTarget);

// The code page 437 bytes of a text written with the box glyphs (ASCII passes as it is).
std::string cp437Bytes(const std::string& utf8);

}  // namespace printplans
