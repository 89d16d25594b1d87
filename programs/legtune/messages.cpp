/*
 * Builds the editor's messages and shows them on row 25, below the list window. A message stays
 * there until clearMessage blanks the row or another one replaces it.
 */
#include "legtune/messages.h"

#include <cstdlib>

#include "common/text/strfmt.h"
#include "platform/display/console.h"
#include "screen/cells.h"

using screen::kScreenCols, screen::FillRect;

namespace legtune {

namespace {

constexpr int kMessageRow = 25;
constexpr uint8_t kMessageRowAttr = 7;

}  // namespace

std::string invalidWindMessage(const std::string& ident) {
  return "Wind for " + ident + " waypoint invalid" + "  Hit any key to return";
}

std::string departureNote(std::optional<int> departure,
                          const std::optional<common::winds_log::ForUseWindow>& forUse) {
  if (!departure || !forUse || common::winds_log::windowCovers(*forUse, *departure)) return "";
  // The minutes are split into hours and minutes: 870 gives 14 and 30, shown as 1430Z.
  return common::strfmt("Departure %02d%02dZ is outside the forecast's FOR USE %s window",
                        *departure / 60, *departure % 60,
                        common::winds_log::windowText(*forUse).c_str());
}

void showMessage(const std::string& text) {
  clearMessage();  // a longer text before it leaves no tail
  platform::messageAt(kMessageRow, 1, text);
}

void clearMessage() { FillRect(kMessageRow, 1, kMessageRow, kScreenCols, ' ', kMessageRowAttr); }

void bell() { platform::consoleWrite("\a"); }

void fileError(const std::string& message) {
  showMessage(message);
  // Control does not go back to the caller, so callers need no error path after this.
  std::exit(kFileErrorStatus);
}

}  // namespace legtune
