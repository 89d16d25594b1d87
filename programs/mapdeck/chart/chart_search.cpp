#include "mapdeck/chart/chart_search.h"

#include <optional>
#include <string>

#include "aerodata/console/airport_listing.h"
#include "mapdeck/chart/chart_fatal.h"
#include "mapdeck/chart/text_dialog.h"
#include "platform/display/console.h"
#include "screen/keys.h"

using screen::ReadKey;

namespace mapdeck {

namespace {
// Code page 437's right- and left-pointing triangles around the closing line.
constexpr const char* kClosingLine = "\x10Hit Any Key to Return\x11";

// The prompt, the listing and its closing line; the failure when "apt.dat" cannot be read.
std::optional<aerodata::Fatal> searchOnConsole() {
  const std::optional<std::string> text = aerodata::readSearchText();
  if (!text) return std::nullopt;  // Escape on an empty line
  platform::consoleClearScreen();
  platform::consoleWrite(aerodata::searchingLine(*text));
  const aerodata::Scan scan = aerodata::scanAirports(*text);
  if (scan.fatal) return scan.fatal;
  if (scan.end != aerodata::ScanEnd::EndOfFile) return std::nullopt;
  platform::consoleGotoXY(30, 25);
  platform::consoleWrite(kClosingLine);
  ReadKey();
  return std::nullopt;
}
}  // namespace

void chartSearch() {
  TextDialog dialog;
  const std::optional<aerodata::Fatal> fatal = searchOnConsole();
  dialog.endText();
  if (fatal) chartFatal(*fatal);
  dialog.backToChart();
}

}  // namespace mapdeck
