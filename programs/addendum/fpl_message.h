#pragma once
// The filed flight plan message from its items, in the punctuation and order of
// fpl_message_layout.h.
#include <string>
#include <string_view>
#include <vector>

namespace addendum {

// An item 18 or item 19 entry: its indicator ("DOF/", "E/") and its text.
struct Indicator {
  std::string_view name;
  std::string text;
};

struct FlightPlanItems {
  std::string identification;  // item 7
  char flightRules = 'V';      // item 8
  char flightType = 'G';
  std::string aircraftType;  // item 9: a designator or ZZZZ
  char wake = 'L';
  std::string equipment;  // item 10
  std::string surveillance;
  std::string departure;      // item 13: an ICAO location indicator or ZZZZ
  std::string departureTime;  // HHMM, UTC
  std::string speed;          // item 15: N0120
  std::string level;          // VFR or A065
  std::string route;
  std::string destination;                  // item 16
  std::string totalEet;                     // HHMM
  std::string alternate;                    // "" for none
  std::vector<Indicator> otherInformation;  // item 18, in any order
  std::vector<Indicator> supplementary;     // item 19, in any order
};

// "(FPL-...)", one line without a line end.
std::string fplMessage(const FlightPlanItems& items);

// Item 18 as the message gives it: the indicators in their fixed order, a blank between;
// "0" when there is none.
std::string otherInformationText(const std::vector<Indicator>& indicators);
// Item 19 the same way; "" when there is none.
std::string supplementaryText(const std::vector<Indicator>& indicators);

// Item 15's route from the routing's words: each airway word kept between the points it
// joins, DCT between two points that no airway joins, DCT alone for no words.
std::string routeText(const std::vector<std::string>& words);

// An airway of the routing: V (low) or J (high) and its number.
bool isAirwayWord(std::string_view word);

// "N" and four digits of knots.
std::string cruisingSpeed(int knots);
// "VFR", or "A" and three digits of hundreds of feet.
std::string cruisingLevel(bool vfr, int feet);
// A time of whole minutes as four digits, hours and minutes.
std::string fourDigitTime(int minutes);

}  // namespace addendum
