#pragma once
// F1: the help box over the chart, which comes back unchanged when it closes.

namespace mapdeck {

void showHelp();

}  // namespace mapdeck
