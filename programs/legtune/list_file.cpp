/*
 * Moves the list between the work files and the screen. Loading reads the files, builds the row
 * texts with their winds, prints the window and resets the cursor. Saving first reads the window's
 * lines back into the rows, then takes the winds and the idents from the row texts. The rows and
 * rowCount in the shared state link the two directions.
 */
#include "legtune/list_file.h"

#include <string>
#include <vector>

#include "legtune/editor_state.h"
#include "legtune/field_cursor.h"
#include "legtune/list_window.h"
#include "legtune/listed_waypoints.h"
#include "legtune/messages.h"
#include "legtune/row_texts.h"
#include "legtune/saved_winds.h"
#include "screen/keys.h"

using screen::ReadKey, screen::ShowScreenImage;

using common::Endpoint;
using common::Waypoint;
using common::WaypointForm;
using common::WindEntry;

namespace legtune {

namespace {

// The first wind entered (velocity 0 or more) for the point, if any.
const WindEntry* windOf(const std::vector<WindEntry>& winds, const std::string& ident) {
  // An entry below 0 does not end the search: with velocities -1 and then 20 for one ident, the
  // second is taken.
  for (const WindEntry& wind : winds)
    if (wind.ident == ident && wind.windVel >= 0) return &wind;
  return nullptr;
}

// Line and row numbers are the same here, so this fits only a window at the top of the list. With
// 20 or more rows the destination is not printed.
void printFirstLines() {
  const EditorState& state = editor();
  for (int line = 0; line < kWindowLines; ++line) {
    if (line < state.rowCount) {
      printRow(line, line);
    } else {
      printDestination(line);
      break;
    }
  }
}

// loadList, for only the route's waypoints named in listed when it is given.
void loadRows(bool showAll, const std::vector<std::string>* listed) {
  EditorState& state = editor();
  std::string error;
  std::vector<WindEntry> winds;
  readWindFile(winds, error);  // missing: no winds; damaged: the entries before the damage
  Endpoint origin, destination;
  // fileError does not return, so the code below can count on both endpoints. The old rows are
  // still unchanged at this point.
  if (!readEndpointFile(origin, destination, error)) fileError(error);
  std::vector<Waypoint> waypoints;
  if (!readRouteFile(waypoints, error)) fileError(error);
  if (listed) waypoints = listedWaypoints(waypoints, *listed);
  ShowScreenImage(state.image);

  state.origin = origin;
  state.rows[0] = {airportRow(origin), 'Y'};
  // The origin's wind is taken only from the first entry, while a waypoint's is looked up through
  // all of them.
  if (!winds.empty() && winds[0].ident == origin.ident && winds[0].windVel >= 0)
    state.rows[0].text = withWind(state.rows[0].text, winds[0].windDir, winds[0].windVel);
  state.rows[kDestinationRow] = {airportRow(destination), 'Y'};

  int row = 1;
  for (const Waypoint& waypoint : waypoints) {
    // Only intersections are left out. A navaid flagged '0' keeps its row, but the test below
    // leaves it without a wind.
    if (waypoint.form == WaypointForm::Intersection && !showAll && waypoint.navFlag == '0')
      continue;
    ListRow& r = state.rows[static_cast<size_t>(row++)];
    r = {waypointRow(waypoint), waypoint.navFlag};
    if (!showAll && waypoint.navFlag != 'Y') continue;
    if (const WindEntry* wind = windOf(winds, waypoint.ident))
      r.text = withWind(r.text, wind->windDir, wind->windVel);
  }
  state.rowCount = row;
  printFirstLines();
  // The lines now show the rows from 0; an old topRow would make the next read-back store them in
  // the wrong rows.
  state.topRow = 0;
  goToField(0);
}

}  // namespace

void loadList(bool showAll) { loadRows(showAll, nullptr); }

std::vector<std::string> listedIdents() {
  const EditorState& state = editor();
  std::vector<std::string> idents;
  // Row 0 is the origin, which is not one of the route's waypoints.
  for (int i = 1; i < state.rowCount; ++i)
    idents.push_back(rowIdent(state.rows[static_cast<size_t>(i)].text));
  return idents;
}

void reloadListedRows() {
  // The idents are copied out first, because loadRows overwrites the rows they come from.
  const std::vector<std::string> listed = listedIdents();
  loadRows(true, &listed);
}

void keepListedWaypoints() {
  std::string error;
  if (!common::keepWaypoints(listedIdents(), error)) fileError(error);
}

namespace {

// The texts of every row, the window's lines read back from the screen first.
std::vector<std::string> rowTextsFromScreen() {
  EditorState& state = editor();
  // Only the window's lines that show rows of the list are read back.
  for (int line = 0; line < kWindowLines && state.topRow + line < state.rowCount; ++line)
    state.rows[static_cast<size_t>(state.topRow + line)].text = readLine(line);
  // A text's index is its row number, so invalidRow can be used to find the ident for the message.
  std::vector<std::string> texts;
  for (int i = 0; i < state.rowCount; ++i) texts.push_back(state.rows[static_cast<size_t>(i)].text);
  return texts;
}

// The invalid wind's message on row 25 until a key.
void sayInvalidWind(const std::vector<std::string>& texts, const RowWinds& saved) {
  showMessage(invalidWindMessage(rowIdent(texts[static_cast<size_t>(saved.invalidRow)])));
  ReadKey();
  clearMessage();
}

}  // namespace

// The rows in the state are still updated from the screen, although no file is written.
bool windsValid() {
  const std::vector<std::string> texts = rowTextsFromScreen();
  const RowWinds saved = windsOfRows(texts);
  if (saved.invalidRow < 0) return true;
  sayInvalidWind(texts, saved);
  return false;
}

bool saveList() {
  const std::vector<std::string> texts = rowTextsFromScreen();
  const RowWinds saved = windsOfRows(texts);

  std::string error;
  // Written before the check below, so the wind file is replaced even when an invalid wind makes
  // this return false.
  if (!writeWindFile(saved.winds, error)) fileError(error);  // "UNABLE TO WRITE planwind.$$$"
  if (saved.invalidRow >= 0) {
    sayInvalidWind(texts, saved);
    return false;
  }
  keepListedWaypoints();
  return true;
}

}  // namespace legtune
