#pragma once
// F2: the airport pattern search on the text screen; the caller redraws the chart after it.

namespace mapdeck {

// Fatal (chartFatal): "Unable to open apt.dat\n" (0).
void chartSearch();

}  // namespace mapdeck
