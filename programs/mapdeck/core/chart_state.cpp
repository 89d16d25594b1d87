/*
 * Two stateless tests of one airport against the chart's filter settings.
 */
#include "mapdeck/core/chart_state.h"

namespace mapdeck {

// Filter 2 hides a length of 2999 and keeps 3000.
bool runwayFilterHides(int runwayFilter, int runwayLength) {
  return runwayFilter > 0 && runwayLength < (runwayFilter + 1) * 1000;
}

bool ownershipHides(bool showPrivate, int privateFlag) { return (privateFlag != 0) != showPrivate; }

}  // namespace mapdeck
