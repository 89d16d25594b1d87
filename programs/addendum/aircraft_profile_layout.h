#pragma once
// The layout of "aircraft.pro", the aircraft's standing values for the international flight
// plan that the plan form does not hold. Kept in the flight's folder like "info.dft" and
// copied from one flight's folder to the next.
//
// Text lines "key = value"; "#" starts a comment line; blank lines are skipped. Every key is
// optional and given at most once; a key not listed here is refused. Letters may be typed in
// either case: the message has them upper case. Without the file every key has its default:
// a VFR general-aviation flight of a light aircraft with standard equipment and a mode C
// transponder, one person on board.
//
// The values' rules are the items' (fpl_message_layout.h).
#include <array>
#include <cstddef>
#include <string_view>

namespace addendum::profile_layout {

inline constexpr const char* kFile = "aircraft.pro";

// A profile is a few lines; anything longer is not one.
inline constexpr std::size_t kMaxBytes = 16 * 1024;
// The longest text of colour or remarks.
inline constexpr std::size_t kTextMax = 60;

enum class Key {
  Identification,  // item 7; "" takes the form's Tail No
  FlightRules,     // item 8: I or V
  FlightType,      // item 8: S, N, G, M or X
  Wake,            // item 9: J, H, M or L
  Equipment,       // item 10a
  Surveillance,    // item 10b
  Persons,         // item 19 P/: 1 to 999
  Colour,          // item 19 A/; "" for none
  Alternate,       // item 16; "" for none
  Remarks,         // item 18 RMK/; "" for none
};

struct Entry {
  Key key;
  std::string_view name;
  std::string_view defaultValue;
};

inline constexpr std::array<Entry, 10> kEntries{{
    {Key::Identification, "identification", ""},
    {Key::FlightRules, "flight_rules", "V"},
    {Key::FlightType, "flight_type", "G"},
    {Key::Wake, "wake_turbulence", "L"},
    {Key::Equipment, "equipment", "S"},
    {Key::Surveillance, "surveillance", "C"},
    {Key::Persons, "persons", "1"},
    {Key::Colour, "colour", ""},
    {Key::Alternate, "alternate", ""},
    {Key::Remarks, "remarks", ""},
}};

}  // namespace addendum::profile_layout
