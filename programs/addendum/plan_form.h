#pragma once
// The flight-plan form of the supplement: the image "faaplan.scd" on rows 1-24, with the
// plan's values written into its cells.
#include <string>

#include "common/plan/supplement_file.h"

namespace addendum {

inline constexpr const char* kPlanFormImage = "faaplan.scd";

// Writes the values into the form on the screen through the console, in its current
// colours: the first two plan texts, airspeed, origin, departure time and altitude on row 4,
// the routing ("DCT" for none) on rows 8 and 9 or, when it needs three rows, on rows 7 to 9,
// the destination and its city on rows 13 and 14, the last two plan texts on rows 17 and 18.
// The plan texts and the departure time show as typed: with their blanks, and blank when
// none was typed.
void writeFormValues(const common::SupplementValues& values, const std::string& destinationCity);

}  // namespace addendum
