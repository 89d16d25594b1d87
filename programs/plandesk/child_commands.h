#pragma once
// The commands that only run another program: the chart (F8), the airport pattern search
// (Alt-S) and the briefing dialer (Alt-D).

namespace plandesk {

void showChart();
void searchAirports();
void runBriefing();

}  // namespace plandesk
