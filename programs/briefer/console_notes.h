#pragma once
// What briefer's items say beside the console's text: a line of its own in the fault
// colour, and a note over row 25. Both items share the console's colours.
#include <string>

namespace briefer {

inline constexpr int kDialColour = 10, kSessionColour = 11, kFaultColour = 12;

// A line of its own in the fault colour, then back to the session's colour.
void faultLine(const std::string& text);

// A note over row 25 in the fault colour, beside the console's text: its cursor stays.
// Shown at once, since what follows may keep the program from the keyboard for seconds.
void rowNote(const std::string& text);

}  // namespace briefer
