#pragma once
// The keys that change the list: scrolling, deleting and dropping waypoints, the winds
// aloft, and leaving.

namespace legtune {

// PgUp / PgDn: the window one row towards the start / the end.
void scrollTowardsStart();
void scrollTowardsEnd();
// DEL in an ident field: the waypoint on the cursor's line leaves the list.
void deleteWaypoint();
// F2: saves, reloads without the fixes not needed for navigation and keeps only the listed
// waypoints in the route. With an invalid wind anywhere it says so and changes nothing.
void dropUnneededWaypoints();
// INS: the winds of every point from the briefing log.
void insertWindsAloft();
// ESC: saves; true when a second ESC confirms leaving.
bool confirmLeave();

}  // namespace legtune
