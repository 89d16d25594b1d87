#pragma once
// The frequency database: "freq.idx" and "freq.dat" (FrequencyRecord). A frequency of 0 is none.
#include <array>
#include <string>
#include <string_view>

#include "aerodata/fatal.h"
#include "aerodata/record_layout.h"

namespace aerodata {

struct FrequencyRecord {
  std::string primaryApchName;    // up to 18
  std::string secondaryApchName;  // up to 18
  float primaryApchFreq = 0;
  float secondaryApchFreq = 0;
  std::array<float, layout::frequency::kApchDepCount> apchDep{};
  std::array<float, layout::frequency::kTowerCount> tower{};
  std::array<float, layout::frequency::kGroundCount> ground{};
  std::array<float, layout::frequency::kAtisCount> atis{};
  std::array<float, layout::frequency::kClearanceCount> clearance{};
};

FrequencyRecord decodeFrequencies(const unsigned char (&bytes)[layout::frequency::kSize]);

// findFrequencies: looks the airport up in "freq.idx" and reads its record into out, which
// is filled only when found. Fatal: "Cant open freq.idx\n" (255); "freq.dat" that cannot be
// opened: "freq.dat: " and the system's error text (0); "Database fault: freq.dat is
// damaged\n" (0) when it holds no whole record where the index points.
Lookup findFrequencies(std::string_view ident, FrequencyRecord& out);

}  // namespace aerodata
