#pragma once
// A magnetic variation as a pilot reads it on a chart: whole degrees and the side of true
// north that magnetic north lies on, "13E" or "14W"; no variation is "0". The records hold
// it west positive (magnetic = true + variation), so 13E is stored as -13.
#include <string>

namespace aerodata {

std::string variationText(int westPositive);

}  // namespace aerodata
