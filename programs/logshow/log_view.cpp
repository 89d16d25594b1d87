/*
 * Shows the navigation log a page at a time and lets the user move through it by key. viewLog
 * holds the one piece of state, the index of the top line; it passes each key to viewerKey, which
 * works out the next step without drawing, and redraws when the top has changed. showMissingLog is
 * the separate notice for a log that could not be opened, and puts the screen back as it was.
 */
#include "logshow/log_view.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "platform/base/key_actions.h"
#include "platform/base/pc_keys.h"
#include "platform/display/console.h"
#include "screen/screen.h"

using screen::kScreenCols, screen::FillRect, screen::PaintRect, screen::SaveRect,
    screen::RestoreRect, screen::FrameStyle, screen::FillFrame, screen::PutText,
    screen::PutTextCentred, screen::SetCursorPos, screen::GetCursorState, screen::HideCursor,
    screen::SetCursorShape, screen::PutCharAttr, screen::ReadKey;

namespace logshow {

namespace {

namespace key = platform::key;
namespace scan = platform::key::scan;

constexpr uint8_t kTextAttr = 0x07;     // light grey on black
constexpr uint8_t kLineAttr = 0x03;     // the table's lines in cyan
constexpr uint8_t kStatusAttr = 0x30;   // black on cyan
constexpr uint8_t kKeysAttr = 0x1f;     // white on blue
constexpr uint8_t kKeyNameAttr = 0x1e;  // yellow on blue
constexpr uint8_t kNoticeAttr = 52;     // red on cyan, as the planner's notices

constexpr int kStatusRow = 24;
constexpr int kKeysRow = 25;

// In code page 437 the single and double box lines, with their corners and crossings, lie from 179
// to 218.
bool isLineGlyph(uint8_t ch) { return ch >= 179 && ch <= 218; }

// top counts from 0 and is shown from 1. The last line shown is capped at the count on a short
// page, and a "+" after the count tells that the file held more than was read.
void drawStatus(const LogText& log, int top) {
  FillRect(kStatusRow, 1, kStatusRow, kScreenCols, ' ', kStatusAttr);
  PutText(kStatusRow, 2, std::string("NAVIGATION LOG   ") + common::kNavLogFile);
  int count = int(log.lines.size());
  char where[64];
  if (count == 0)
    std::snprintf(where, sizeof where, "(empty)");
  else
    std::snprintf(where, sizeof where, "Lines %d-%d of %d%s", top + 1,
                  std::min(top + kLogPageRows, count), count, log.truncated ? "+" : "");
  // Set to the right, ending one column before the screen's edge.
  PutText(kStatusRow, kScreenCols - int(std::string(where).size()), where);
}

void drawKeys() {
  struct Help {
    const char* keys;
    const char* what;
  } help[] = {
      {"\x18\x19", "Line"}, {"PgUp PgDn", "Page"}, {"Home End", "First/Last"}, {"Esc", "Return"}};
  FillRect(kKeysRow, 1, kKeysRow, kScreenCols, ' ', kKeysAttr);
  int col = 3;
  for (const Help& h : help) {
    std::string keys = h.keys, what = h.what;
    PutText(kKeysRow, col, keys);
    // The key names are recoloured after they are written; the words beside them keep the row's
    // colour.
    PaintRect(kKeysRow, col, kKeysRow, col + int(keys.size()) - 1, kKeyNameAttr);
    col += int(keys.size()) + 1;
    PutText(kKeysRow, col, what);
    col += int(what.size()) + 5;
  }
}

// The first line shown after a paging key, before it is kept within the log.
using PagingKey = key::KeyAction<int (*)(int top, int last)>;
// The actions may return a line outside the log, such as -1 for Up at the top; viewerKey brings it
// back into range.
constexpr PagingKey kPagingKeys[] = {
    {scan::kUp, [](int top, int) { return top - 1; }},
    {scan::kDown, [](int top, int) { return top + 1; }},
    {scan::kPgUp, [](int top, int) { return top - kLogPageRows; }},
    {scan::kPgDn, [](int top, int) { return top + kLogPageRows; }},
    {scan::kHome, [](int, int) { return 0; }},
    {scan::kEnd, [](int, int last) { return last; }},
};

// The characters that leave the viewer.
constexpr uint8_t kLeavingCharacters[] = {key::charOf(key::kEsc), 'q', 'Q'};

bool leavesViewer(uint8_t ch) {
  return std::ranges::find(kLeavingCharacters, ch) != std::end(kLeavingCharacters);
}

}  // namespace

// The top line that puts the log's end on the last row of the page, or 0 when the whole log fits
// on one page.
int lastTopLine(int lineCount) { return std::max(0, lineCount - kLogPageRows); }

// The step holds the new top, whether to leave, and whether the key is known. A key that carries a
// character can leave but not page; paging goes by scan code when the character is 0. Page Down
// three lines before the last top stops at the last top. At either end the key is still known
// though the top stays, so it brings no beep.
ViewerStep viewerKey(uint16_t keyWord, int top, int lineCount) {
  const uint8_t ch = key::charOf(keyWord);
  if (ch != 0) {
    const bool leave = leavesViewer(ch);  // any other character is not the viewer's
    return {top, leave, leave};
  }
  const PagingKey* entry = key::findKey(kPagingKeys, key::scanOf(keyWord));
  if (entry == nullptr) return {top, false, false};
  const int last = lastTopLine(lineCount);
  return {std::clamp(entry->action(top, last), 0, last), false, true};
}

// Clears the page first, so that short lines and a short last page leave nothing of the page
// before. An index past the log ends the drawing, and the status and key rows are drawn in any
// case.
void drawLogPage(const LogText& log, int top) {
  FillRect(1, 1, kLogPageRows, kScreenCols, ' ', kTextAttr);
  for (int row = 1; row <= kLogPageRows; ++row) {
    size_t index = size_t(top) + size_t(row - 1);
    if (top < 0 || index >= log.lines.size()) break;
    const std::string& line = log.lines[index];
    for (size_t i = 0; i < line.size() && i < size_t(kScreenCols); ++i) {
      // Unsigned, since the line glyphs lie above 127 and would be negative in a signed char.
      uint8_t ch = uint8_t(line[i]);
      PutCharAttr(row, int(i) + 1, ch, isLineGlyph(ch) ? kLineAttr : kTextAttr);
    }
  }
  drawStatus(log, top);
  drawKeys();
}

void viewLog(const LogText& log) {
  int top = 0;
  int count = int(log.lines.size());
  drawLogPage(log, top);
  for (;;) {
    ViewerStep step = viewerKey(ReadKey(), top, count);
    if (step.leave) return;
    // An unknown key beeps, while a known one that moves nothing is passed over in silence without
    // a redraw.
    if (!step.known) {
      platform::consoleWrite("\a");
    } else if (step.top != top) {
      top = step.top;
      drawLogPage(log, top);
    }
  }
}

void showMissingLog(const char* name) {
  // Two bytes for each cell, character and attribute: 5 * 39 * 2 = 390. The size has to follow the
  // rectangle given to SaveRect and RestoreRect.
  std::array<uint8_t, 5 * 39 * 2> saved;  // the box's rows 13-17, columns 21-59
  SaveRect(13, 21, 17, 59, saved.data());
  int row, col, startLine, endLine;
  // Read before the cursor is hidden, so that the shape put back at the end is the one the caller
  // had.
  GetCursorState(row, col, startLine, endLine);
  HideCursor();
  FillFrame(13, 21, 17, 59, kNoticeAttr, FrameStyle::Double, kNoticeAttr);
  PutTextCentred(14, 40, std::string("Unable to open ") + name);
  PutTextCentred(15, 40, "There is no navigation log yet.");
  PutTextCentred(16, 40, "Hit any key to return");
  ReadKey();
  RestoreRect(13, 21, 17, 59, saved.data());
  SetCursorShape(startLine, endLine);
  SetCursorPos(row, col);
}

}  // namespace logshow
