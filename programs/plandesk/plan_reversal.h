#pragma once
// F6: turns the plan round. Origin and destination change places and the routing words are
// written in reverse order, so the reversed plan flies the same fixes backwards.
#include <string>
#include <string_view>

namespace plandesk {

// The cells of routing1 and routing2 joined (70 + 77) for the routing's words in reverse
// order, each followed by one blank. A word that would pass routing1's last column starts
// routing2 instead; only one such move is made, and nothing runs past routing2's last cell.
std::string reversedRoutingCells(std::string_view routing);
// False when reversedRoutingCells has to leave characters out.
bool reversedRoutingFits(std::string_view routing);

// reversePlan: the idents swapped, the routing reversed, the route marked changed. No
// look-up is made. A reversed routing that does not fit changes nothing: row 25 says so
// until a key, and the result is false.
bool reversePlan();

}  // namespace plandesk
