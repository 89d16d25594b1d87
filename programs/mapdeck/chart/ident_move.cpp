/*
 * Asks for an ident on the text screen and, when it is found, restarts the view and ownership
 * filter from that airport; an unknown ident leaves the state untouched. The dialog is closed by
 * backToChart, or by endText alone before a fatal end.
 */
#include "mapdeck/chart/ident_move.h"

#include <cctype>
#include <string>

#include "aerodata/airport_file.h"
#include "mapdeck/chart/chart_fatal.h"
#include "mapdeck/chart/start_airport.h"
#include "mapdeck/chart/text_dialog.h"
#include "platform/display/console.h"
#include "screen/keys.h"

using screen::ReadKey;

namespace mapdeck {

void moveToIdent(ChartState& state) {
  TextDialog dialog;
  platform::consoleWrite("Enter Ident: ");
  char typed[kIdentEntryMax + 1] = {};
  const int count = platform::consoleReadLine(typed, kIdentEntryMax);
  std::string entry(typed, count > 0 ? static_cast<std::size_t>(count) : 0);
  // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& c : entry) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  aerodata::LoadedAirport loaded;
  const aerodata::Lookup found = aerodata::findAirport(entry, loaded, kChartRunways);
  if (found.fatal) {
    dialog.endText();
    chartFatal(*found.fatal);
  }
  if (!found.found) {
    platform::consoleGotoXY(30, 25);
    platform::consoleWrite(entry + " not found.  Hit any key to return");
    ReadKey();
    dialog.backToChart();
    return;
  }
  startFrom(state, loaded.airport);
  dialog.backToChart();
  // The next drawPoints moves the mouse pointer to this ident and then empties it.
  state.view.pointerIdent = entry;
}

}  // namespace mapdeck
