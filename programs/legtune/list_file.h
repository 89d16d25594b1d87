#pragma once
// The list and the work files: loaded from "origdest.$$$", "route$$$.$$$" and the winds of
// "planwind.$$$"; saved back from the screen into "planwind.$$$" and "route$$$.$$$".
#include <string>
#include <vector>

// Reads the files, prints the list from its first row and puts the cursor on field 0.
// With showAll off, the fixes not needed for navigation are left out and only the other
// navigation points show their winds. A missing "origdest.$$$" or "route$$$.$$$" ends the
// program (status 255); a missing "planwind.$$$" shows no winds.

namespace legtune {

void loadList(bool showAll);

// The idents of the listed waypoints (rows 1 to rowCount - 1), in order.
std::vector<std::string> listedIdents();
// loadList with every waypoint shown, for the waypoints the list holds: a waypoint deleted
// from the list stays out although "route$$$.$$$" keeps its line until the editor is left.
void reloadListedRows();

// Writes the winds of every row and rewrites the route with the waypoints still listed.
// An invalid wind is said on row 25 (a key returns) and the route is left as it was.
bool saveList();
// Checks the wind of every row without writing anything: an invalid one is said on row 25
// as by saveList and false returned.
bool windsValid();

// Rewrites "route$$$.$$$" with the lines of the listed waypoints (rows 1 to rowCount - 1),
// in order, through "tmproute.$$$"; a file that cannot be opened ends the program.
void keepListedWaypoints();

}  // namespace legtune
