#pragma once
// Printer streams shaped like the suite's jobs, line for line. The navigation log: set-up
// bytes, then per page a form feed, condensed print, the title, the 132-column table of box
// characters with its three heading lines and two lines per leg, the bottom border and
// condensed off; pages hold 18 legs, then 17. The supplement at its longest: a form feed,
// the title and two airport pages of the most lines there are, then a form feed and the
// flight-plan form.
#include <string>

namespace printer_sample {

inline constexpr int kFirstPageLegs = 18;
inline constexpr int kPageLegs = 17;

std::string navLogStream(int legs);
int navLogPages(int legs);

// An airport page with nine runways, every frequency row and both named approaches: its
// leading line end, then 40 lines of a 67-column frame.
inline constexpr int kLongestAirportPageLines = 40;
inline constexpr int kPlanFormRows = 25;

std::string longestSupplementStream();

}  // namespace printer_sample
