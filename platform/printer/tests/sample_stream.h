#pragma once
// A printer stream shaped like the printed navigation log: set-up bytes, then per page a
// form feed, condensed print, the title, the 132-column table of box characters with its
// three heading lines and two lines per leg, the bottom border and condensed off. Pages hold
// 18 legs, then 17.
#include <string>

namespace printer_sample {

inline constexpr int kFirstPageLegs = 18;
inline constexpr int kPageLegs = 17;

std::string navLogStream(int legs);
int navLogPages(int legs);

}  // namespace printer_sample
