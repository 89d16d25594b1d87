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

// 0 for a frequency the source marks primary, 2 for a secondary one, 1 for neither.
int rankOf(const SourceFrequency& f) { return f.primary ? 0 : f.secondary ? 2 : 1; }

// The rows, primaries first and secondaries last, each group in the source's order.
std::vector<const SourceFrequency*> byRank(const std::vector<SourceFrequency>& rows) {
  std::vector<const SourceFrequency*> out;
  out.reserve(rows.size());
  for (const SourceFrequency& f : rows) out.push_back(&f);
  std::stable_sort(out.begin(), out.end(), [](const SourceFrequency* a, const SourceFrequency* b) {
    return rankOf(*a) < rankOf(*b);
  });
  return out;
}

// The first of the ranked rows that is of this row number, or nullptr.
const SourceFrequency* firstOf(const std::vector<const SourceFrequency*>& ranked, int row) {
  for (const SourceFrequency* f : ranked)
    if (f->row == row) return f;
  return nullptr;
}
}  // namespace

float ctafOf(const std::vector<SourceFrequency>& rows, bool towered) {
  // The CTAF the source names as such wins. A towered field's traffic is otherwise the
  // tower's, and stays on its frequency when a part-time tower closes; a UNICOM row there is
  // the FBO's, no frequency to fly the pattern on.
  for (const SourceFrequency& f : rows)
    if (f.row == 51 && f.primary) return static_cast<float>(f.mhz);
  const std::vector<const SourceFrequency*> ranked = byRank(rows);
  if (towered)
    if (const SourceFrequency* tower = firstOf(ranked, 54)) return static_cast<float>(tower->mhz);
  if (const SourceFrequency* unicom = firstOf(ranked, 51)) return static_cast<float>(unicom->mhz);
  return 0;
}

bool frequencyRecordOf(const std::vector<SourceFrequency>& rows, aerodata::FrequencyRecord& out) {
  out = {};
  bool any = false;
  const std::vector<const SourceFrequency*> ranked = byRank(rows);
  for (const SourceFrequency* f : ranked) {
    float mhz = static_cast<float>(f->mhz);
    switch (f->row) {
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
      case 56:
        addOnce(out.apchDep, mhz);
        break;
      default:
        continue;
    }
    any = true;
  }
  const SourceFrequency* approach = firstOf(ranked, 55);
  const SourceFrequency* departure = firstOf(ranked, 56);
  const SourceFrequency* primary = approach ? approach : departure;
  // A frequency the source marks secondary, else the departure beside an approach.
  const SourceFrequency* secondary = approach ? departure : nullptr;
  for (const SourceFrequency* f : ranked)
    if ((f->row == 55 || f->row == 56) && f->secondary && f != primary) {
      secondary = f;
      break;
    }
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
