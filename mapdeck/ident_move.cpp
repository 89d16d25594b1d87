#include "mapdeck/ident_move.h"

#include <cctype>
#include <string>

#include "aerodata/airport_file.h"
#include "mapdeck/chart_fatal.h"
#include "mapdeck/start_airport.h"
#include "platform/display/console.h"
#include "platform/graphics/graphics.h"
#include "screen/keys.h"
#include "screen/mouse.h"

namespace mapdeck {

namespace gfx = platform::graphics;

void moveToIdent(ChartState& state) {
  MouseHide();
  gfx::leaveGraphics();
  // With no terminal the keys come from the graphics target alone: the dialog reads them
  // from the keyboard, not from standard input.
  const bool consoleWasOnDisplay = platform::consoleOnDisplay();
  platform::consoleUseDisplay(true);
  platform::consoleWrite("Enter Ident: ");
  char typed[kIdentEntryMax + 1] = {};
  const int count = platform::consoleReadLine(typed, kIdentEntryMax);
  std::string entry(typed, count > 0 ? static_cast<std::size_t>(count) : 0);
  for (char& c : entry) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  aerodata::LoadedAirport loaded;
  const aerodata::Lookup found = aerodata::findAirport(entry, loaded, kChartRunways);
  if (found.fatal) {
    platform::consoleUseDisplay(consoleWasOnDisplay);
    chartFatal(*found.fatal);
  }
  if (!found.found) {
    platform::consoleGotoXY(30, 25);
    platform::consoleWrite(entry + " not found.  Hit any key to return");
    ReadKey();
    platform::consoleUseDisplay(consoleWasOnDisplay);
    gfx::returnToGraphics();
    MouseShow();
    return;
  }
  platform::consoleUseDisplay(consoleWasOnDisplay);
  startFrom(state, loaded.airport);
  gfx::returnToGraphics();
  MouseShow();
  state.view.pointerIdent = entry;
}

}  // namespace mapdeck
