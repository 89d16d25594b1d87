#pragma once
// Column layout of the text work files' lines. The writers format and the readers parse with
// these definitions, so the two can never disagree.
//
// Fields stand one blank apart, each starting where the one before it ends plus that blank.
// Texts are cut or blank-padded to their width; numbers are right-aligned in at least their
// width (a wider number shifts what follows, and the line no longer reads).
#include <cstddef>

namespace common::work_layout {

// The longest line a work file holds; anything longer is not one of its records.
inline constexpr std::size_t kMaxLineLength = 98;

struct Column {
  std::size_t start;  // 0-based
  std::size_t width;
  int decimals = 0;  // reals only

  constexpr std::size_t last() const { return start + width - 1; }
  constexpr std::size_t end() const { return start + width; }
  // The start of a field of width after this one and its blank.
  constexpr Column then(std::size_t nextWidth, int nextDecimals = 0) const {
    return {end() + 1, nextWidth, nextDecimals};
  }
};

// "origdest.$$$" lines 1 and 3: an endpoint's ident, name, city and state at fixed columns.
namespace endpoint_name {
inline constexpr Column ident{0, 4};
inline constexpr Column name = ident.then(42);
inline constexpr Column city = name.then(26);
inline constexpr Column state = city.then(2);
inline constexpr std::size_t kLength = state.end();
}  // namespace endpoint_name

// "origdest.$$$" lines 2 and 4: ident, station, latitude, longitude, variation, elevation and
// CTAF. The readers take this line by blank-separated tokens, so no field may hold a blank.
namespace endpoint_position {
inline constexpr Column ident{0, 4};
inline constexpr Column fss = ident.then(3);
inline constexpr Column latitude = fss.then(8, 4);
inline constexpr Column longitude = latitude.then(8, 4);
inline constexpr Column magVar = longitude.then(3);
inline constexpr Column elevation = magVar.then(5);
inline constexpr Column ctaf = elevation.then(6, 2);
}  // namespace endpoint_position

// "route$$$.$$$": one waypoint a line. Both forms begin alike; a five-character ident makes
// the intersection form.
namespace waypoint {
inline constexpr Column ident{0, 5};
inline constexpr Column latitude = ident.then(7, 4);
inline constexpr Column longitude = latitude.then(8, 4);
inline constexpr Column navFlag = longitude.then(1);
// The navaid form.
inline constexpr Column frequency = navFlag.then(6, 2);
inline constexpr std::size_t kFrequencyTextWidth = 6;  // what the log shows of the frequency
inline constexpr Column name = frequency.then(19);
inline constexpr Column state = name.then(2);
inline constexpr Column navType = state.then(6);
inline constexpr Column navClass = navType.then(1);
inline constexpr Column magVar = navClass.then(3);
inline constexpr std::size_t kNavaidLength = magVar.end();
// The intersection form: the type code (which may be one letter), then the description to
// the end of the line.
inline constexpr Column fixType = navFlag.then(2);
inline constexpr std::size_t kDescriptionStart = fixType.end() + 1;
inline constexpr std::size_t kDescriptionMax = 24;
}  // namespace waypoint

// "planwind.$$$": "ident direction speed", read by tokens; the ident stands unpadded.
namespace wind {
inline constexpr std::size_t kDirectionWidth = 3;
inline constexpr std::size_t kSpeedWidth = 3;
}  // namespace wind

}  // namespace common::work_layout
