// mapdeck: the graphical chart of the airports and navaids around an airport.
//   mapdeck IDENT
#include <cctype>
#include <cstdio>
#include <string>

#include "aerodata/airport_file.h"
#include "aerodata/byte_source.h"
#include "aerodata/console/fatal_report.h"
#include "common/plan/work_files.h"
#include "mapdeck/chart/chart_fatal.h"
#include "mapdeck/chart/chart_loop.h"
#include "mapdeck/chart/redraw_chart.h"
#include "mapdeck/chart/route_drawing.h"
#include "mapdeck/chart/start_airport.h"
#include "platform/base/program_options.h"
#include "platform/display/console.h"
#include "platform/display/display.h"
#include "platform/display/terminfo/terminfo.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/target.h"
#include "platform/graphics/terminal/terminal_target.h"
#include "platform/graphics/window/window_target.h"
#include "screen/mouse.h"

using screen::MouseShow;

namespace {

namespace gfx = platform::graphics;

// Checks the single argument, looks the airport up and loads the chart's indexes before graphics
// starts, so errors in those steps are reported without a drawing surface. One ChartState is
// filled along the way and handed to the first redraw and then to the event loop, whose result
// becomes the exit status. Failures up to the start of graphics leave through endProgram; later
// ones raised by the graphics layer go through the handlers registered beforehand.
const platform::ProgramHelp kHelp{
    .name = "mapdeck",
    .synopsis = "mapdeck IDENT",
    .description =
        "The chart around the airport IDENT (the planner's F8 runs it on the destination):\n"
        "airports, navaids, the whole-degree grid and the planned route. Arrows and\n"
        "Home/End/PgUp/PgDn move a degree, Alt-R runway filter, Alt-P public/private,\n"
        "Alt-V/Alt-J airways at the navaid under the pointer, Alt-N its data, a left click\n"
        "shows an airport, a right click zooms, F2 searches airports, Ins moves to an\n"
        "ident, F1 help, Esc ends. The graphics setting of platform.cfg says where it draws.",
    .files =
        "apt.idx apt.dat rwy.dat          airports (data)\n"
        "apt.ldx apt.loc nav.ldx nav.loc  the chart's points (data)\n"
        "nav.idx nav.dat                  navaids (data)\n"
        "nav2low.xrf nav2jet.xrf low.idx low.dat jet.idx jet.dat   airways (data)\n"
        "origdest.$$$ route$$$.$$$        the route drawn, when there is one\n"
        "lastshow.nav                     the chart's own state\n"
        "platform.cfg                     where it draws",
    .exitStatus =
        "0    ended, or no IDENT or an unknown one (said on the output)\n"
        "255  a data file could not be read, no graphics, the window's display or the\n"
        "     window went away, or an unknown option",
};

int mapdeckMain(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage mapdeck ident\n", stdout);
    return 0;
  }
  platform::displayAttach();
  std::string ident = argv[1];
  // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
  // Folding before the lookup makes "kfix" find the same record as "KFIX".
  for (char& c : ident) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

  aerodata::LoadedAirport start;
  const aerodata::Lookup found = aerodata::findAirport(ident, start, mapdeck::kChartRunways);
  // The fatal result is tested first, so a data file that failed is not reported as an unknown
  // ident. Code further down uses start.airport, so neither of these two branches may continue
  // past endProgram.
  if (found.fatal) aerodata::endProgram(*found.fatal);
  if (!found.found) aerodata::endProgram({ident + " is an unknown ident\n", 0});

  mapdeck::ChartState state;
  state.view.pointerIdent = ident;
  if (auto fatal = mapdeck::loadChartIndexes(state.indexes)) aerodata::endProgram(*fatal);

  // Both targets and both handlers are registered before startGraphics, so the start has the
  // targets to choose from and a failure from then on reaches chartFatal with status 255.
  gfx::registerTarget(gfx::LinkedTarget::Window, gfx::makeWindowTarget);
  gfx::registerTarget(gfx::LinkedTarget::Terminal, gfx::makeTerminalTarget);
  gfx::setCloseHandler(mapdeck::closeChart);
  gfx::setFailureHandler([](const std::string& message) {
    mapdeck::chartFatal({message + "\n", 255});
  });
  if (!gfx::startGraphics()) {
    // Graphics is left even though the start failed, so the message is not written while a
    // half-started target still holds the screen.
    gfx::leaveGraphics();
    aerodata::endProgram({gfx::lastError() + "\n", 255});
  }
  mapdeck::startFrom(state, start.airport);

  mapdeck::redrawChart(state);
  // The temporary source only tests that the endpoint file opens, and it is destroyed before the
  // route is drawn. The route goes over the finished chart, so this must stay after redrawChart.
  if (aerodata::FileSource(common::kEndpointFile).isOpen()) {
    state.routeShown = true;
    mapdeck::drawRoute(state.view);
  }
  MouseShow();
  return mapdeck::runChart(state);
}

}  // namespace

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, kHelp);
  platform::useTerminfo(platform::ScreenMode::alternate);
  return mapdeckMain(argc, argv);
}
