#pragma once
// A number in a fixed-width field of a table, never wider than its room.
#include <string>

namespace common {

// value as "%*.*f" with width and decimals when that takes at most room characters;
// otherwise without the decimals; when even that is wider, a bound that stays true:
// ">9999" or "<-999" in room characters (room at least 3). Not a number fills the room with
// '*'.
std::string fittedNumber(double value, int width, int decimals, int room);
inline std::string fittedNumber(double value, int width, int decimals) {
  return fittedNumber(value, width, decimals, width);
}

}  // namespace common
