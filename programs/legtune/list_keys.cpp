#include "legtune/list_keys.h"

#include "legtune/editor_state.h"
#include "legtune/field_cursor.h"
#include "legtune/list_file.h"
#include "legtune/list_window.h"
#include "legtune/messages.h"
#include "legtune/winds_aloft.h"
#include "platform/display/console.h"
#include "screen/keys.h"

using screen::ReadKey;

namespace legtune {

namespace {

constexpr int kLastLine = kWindowLines - 1;

}  // namespace

void scrollTowardsEnd() {
  EditorState& state = editor();
  if (state.topRow == state.rowCount) {
    bell();
    return;
  }
  state.rows[static_cast<size_t>(state.topRow)].text = readLine(0);
  deleteLine(0);
  ++state.topRow;
  refillLastLine();
  freshValueUnderCursor();
  placeCursor();
}

void scrollTowardsStart() {
  EditorState& state = editor();
  if (state.topRow == 0) {
    bell();
    return;
  }
  // The row about to leave the window keeps what was typed into it.
  if (state.rowCount - state.topRow > kLastLine)
    state.rows[static_cast<size_t>(state.topRow + kLastLine)].text = readLine(kLastLine);
  insertTopLine();
  --state.topRow;
  printRow(0, state.topRow);
  freshValueUnderCursor();
  placeCursor();
}

void deleteWaypoint() {
  if (!inIdentField()) return;
  EditorState& state = editor();
  const int line = cursorLine();
  const int row = state.topRow + line;
  if (row == 0 || row >= state.rowCount) return;
  deleteLine(line);
  for (int i = row; i + 1 < state.rowCount; ++i)
    state.rows[static_cast<size_t>(i)] = state.rows[static_cast<size_t>(i + 1)];
  --state.rowCount;
  // Window line k keeps showing row topRow + k, so topRow stays.
  refillLastLine();
  placeCursor();
}

void dropUnneededWaypoints() {
  // An invalid wind leaves the list, the files and the cursor as they were.
  if (!windsValid()) {
    placeCursor();
    return;
  }
  saveList();
  loadList(false);
  keepListedWaypoints();
}

void insertWindsAloft() {
  EditorState& state = editor();
  clearMessage();  // a note of an earlier fill
  const WindsFill fill = fillWindsAloft(state.cruiseAltitude, state.origin, listedIdents());
  if (fill) {
    reloadListedRows();
    if (const std::string note = departureNote(state.departure, fill.forUse); !note.empty())
      showMessage(note);
  }
  placeCursor();
}

bool confirmLeave() {
  if (!saveList()) {
    placeCursor();
    return false;
  }
  showMessage(kExitPrompt);
  placeCursor();
  if (platform::key::charOf(ReadKey()) == platform::key::charOf(platform::key::kEsc)) {
    platform::consoleClearScreen();
    return true;
  }
  clearMessage();
  placeCursor();
  return false;
}

}  // namespace legtune
