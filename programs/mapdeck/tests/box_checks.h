#pragma once
// The airport box as the chart must draw it, built here from the record read through
// aerodata with the box's formats written out anew, and its check against a frame.
#include <string>

#include "mapdeck/tests/chart_frames.h"

namespace mapdeck::testing {

inline constexpr int kBoxLeft = 180, kBoxRight = 460;

// The box region of the frame (x 180-460, 200 rows from top) holds exactly the box of the
// airport (its data, or "Error: NO DATA" when the database lacks it); every pixel outside
// it is the chart's.
void expectAirportBox(const Frame& f, const Frame& chart, const std::string& ident, int top);

}  // namespace mapdeck::testing
