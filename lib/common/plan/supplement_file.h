#pragma once
// "plansupp.$$$": the plan form's values carried from the shell to the supplement printer.
// Text, fifteen lines, CR LF on disk; the reader accepts LF.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/plan/flight_figures.h"
#include "common/plan/form_routing.h"
#include "common/plan/work_file_names.h"

namespace common {

// Longest value the reader keeps: lines 1-14, and the routing (line 15).
inline constexpr std::size_t kSupplementValueMax = 38;
inline constexpr std::size_t kSupplementRoutingMax = 158;

struct SupplementValues {
  std::string origin;
  std::string destination;
  std::string planText1;
  std::string planText2;
  FlightFigures figures;  // lines 5-11
  std::string planText3;
  std::string planText4;
  std::string departureTime;
  std::string routing;  // the form's routing (common/plan/form_routing.h)
};

// Writes the form values as the shell passes them on: idents up to their first blank;
// trailing blanks (codes 0-32) cut from every value; in the four plan texts each blank
// becomes "_" and an empty text "! "; an empty departure time "!"; the routing at most
// kFormRoutingCells characters. A value also ends at its first control character, as the
// reader would end it, so no value can split a line. False when the file cannot be created
// or written whole.
bool writeSupplementFile(const SupplementValues& form, const std::string& path = kSupplementFile);

// Reads the fifteen values as written (lines 1-14 at most 38 characters, the routing at most
// 158; each value ends at its first character below 32; longer lines are cut, never carried
// into the next value; missing lines read as empty). False when the file cannot be opened
// or is no regular file.
bool readSupplementFile(SupplementValues& out, const std::string& path = kSupplementFile);

// A plan text as the pilot typed it, from its value in the file: each "_" back to a blank
// (the file's blanks would split the text into words for a reader that takes words), the
// mark of an empty text back to empty.
std::string planTextAsTyped(std::string_view written);

// The departure time as typed: the mark of none ("!") back to empty.
std::string departureTimeAsTyped(std::string_view written);

}  // namespace common
