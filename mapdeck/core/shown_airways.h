#pragma once
// "lastshow.nav": the airways of the last Alt-V or Alt-J request, one name a line ("%s\n"),
// read back at every drawing of the normal view so that redraws keep them.
#include <string>
#include <vector>

#include "aerodata/byte_source.h"

namespace mapdeck {

// Every name of the file ("%s", cut to the chart's airway name length).
std::vector<std::string> readShownAirways(const aerodata::ByteSource& file);
// The names of "lastshow.nav" in the current directory; none when there is no such file.
std::vector<std::string> readShownAirways();
// Creates "lastshow.nav" anew with the names; false when it cannot be written.
bool writeShownAirways(const std::vector<std::string>& names);

}  // namespace mapdeck
