/*
 * Starts the chart from an airport: usage 8 turns showPrivate on, usage 7 turns it off.
 */
#include "mapdeck/chart/start_airport.h"

namespace mapdeck {

void startFrom(ChartState& state, const aerodata::AirportRecord& airport) {
  startView(state.view, airport.latitude, airport.longitude);
  state.showPrivate = ((airport.usage >> 3) & 0x3) != 0;
}

}  // namespace mapdeck
