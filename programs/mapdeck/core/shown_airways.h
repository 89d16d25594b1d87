#pragma once
// "lastshow.nav": the airways of the last Alt-V or Alt-J request, one name a line ("%s\n"),
// read back at every drawing of the normal view so that redraws keep them.
#include <cstddef>
#include <string>
#include <vector>

#include "aerodata/byte_source.h"

namespace mapdeck {

// As many airways as one drawing can label; a longer file is read no further, so that a
// huge file cannot slow every redraw.
inline constexpr std::size_t kShownAirwaysLimit = 50;

// The first kShownAirwaysLimit names of the file ("%s", cut to the chart's airway name length).
std::vector<std::string> readShownAirways(const aerodata::ByteSource& file);
// The names of "lastshow.nav" in the current directory; none when there is no such file.
std::vector<std::string> readShownAirways();
// Replaces "lastshow.nav" whole with the names (a link is written through); false when it
// cannot be written, and the old list stays.
bool writeShownAirways(const std::vector<std::string>& names);

}  // namespace mapdeck
