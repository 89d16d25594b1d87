// The frequency record of an airport from its rows 50-56.
#include <algorithm>
#include <array>

#include "tools/databuild/derive_airports.h"
#include "tools/databuild/source_text.h"

namespace databuild {

namespace {
// Appends f to the first free (zero) slot unless it is there already or the slots are full.
template <std::size_t N>
void addOnce(std::array<float, N>& slots, float f) {
  for (float& slot : slots) {
    if (slot == f) return;
    if (slot == 0) {
      slot = f;
      return;
    }
  }
}
}  // namespace

float ctafOf(const std::vector<SourceFrequency>& rows, bool towered) {
  // A towered field's traffic is the tower's, and stays on its frequency when a part-time
  // tower closes; a UNICOM row there is the FBO's, no frequency to fly the pattern on.
  if (towered) {
    const SourceFrequency* tower = nullptr;
    for (const SourceFrequency& f : rows)
      if (f.row == 54 && (tower == nullptr || (f.primary && !tower->primary))) tower = &f;
    if (tower != nullptr) return static_cast<float>(tower->mhz);
  }
  for (const SourceFrequency& f : rows)
    if (f.row == 51) return static_cast<float>(f.mhz);
  return 0;
}

bool frequencyRecordOf(const std::vector<SourceFrequency>& rows, aerodata::FrequencyRecord& out) {
  out = {};
  bool any = false;
  const SourceFrequency* approach = nullptr;
  const SourceFrequency* departure = nullptr;
  for (const SourceFrequency& f : rows) {
    float mhz = static_cast<float>(f.mhz);
    switch (f.row) {
      case 50:
        addOnce(out.atis, mhz);
        break;
      case 52:
        addOnce(out.clearance, mhz);
        break;
      case 53:
        addOnce(out.ground, mhz);
        break;
      case 54:
        addOnce(out.tower, mhz);
        break;
      case 55:
        if (approach == nullptr) approach = &f;
        addOnce(out.apchDep, mhz);
        break;
      case 56:
        if (departure == nullptr) departure = &f;
        addOnce(out.apchDep, mhz);
        break;
      default:
        continue;
    }
    any = true;
  }
  const SourceFrequency* primary = approach ? approach : departure;
  const SourceFrequency* secondary = approach ? departure : nullptr;
  if (primary != nullptr) {
    out.primaryApchName = upperAscii(primary->name).substr(0, 18);
    out.primaryApchFreq = static_cast<float>(primary->mhz);
  }
  if (secondary != nullptr) {
    out.secondaryApchName = upperAscii(secondary->name).substr(0, 18);
    out.secondaryApchFreq = static_cast<float>(secondary->mhz);
  }
  return any;
}

}  // namespace databuild
