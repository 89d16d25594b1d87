/*
 * Lets the pilot pick a saved pair from a scrolling list and copies its two idents, as screen
 * cells, into the form. chooseSavedRoute reads the file, opens a RouteList on it and leaves
 * control to nextOutcome, which polls keys and mouse until one of them yields something other than
 * None. Keys reach the list through two tables, clicks go to it directly, and both work on the
 * same top record and highlighted row. The chosen idents are read back from the highlighted row on
 * the screen, so this has to happen before the window closes.
 */
#include "plandesk/saved_route_list.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/plan/saved_routes.h"
#include "common/text/strfmt.h"
#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/mouse_poll.h"
#include "plandesk/notice_box.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"
#include "platform/base/clock.h"
#include "platform/base/key_actions.h"
#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/keys.h"
#include "screen/mouse.h"
#include "screen/scroll_bar.h"
#include "screen/window.h"

using screen::PaintRect, screen::SaveRect, screen::RestoreRect, screen::FrameStyle, screen::PutText,
    screen::HideCursor, screen::ShowCursor, screen::ReadKey, screen::KeyWaiting, screen::MouseShow,
    screen::MouseHide, screen::ButtonPoll, screen::PollMouseButtons, screen::DrawVScrollBar,
    screen::WindowDraw, screen::Window, screen::OpenWindow, screen::ScrollDirection,
    screen::ScrollWindow;

namespace plandesk {

namespace {

namespace key = platform::key;

// The frame takes rows 8 and 16 and columns 30 and 50, which leaves rows 9 to 15 for records and
// columns 31 to 49 for the highlight; the scroll bar lies on the right frame column.
constexpr int kTop = 8, kLeft = 30, kBottom = 16, kRight = 50;
constexpr int kFirstRow = kTop + 1, kLastRow = kBottom - 1;  // the seven list rows
constexpr int kShownRows = kLastRow - kFirstRow + 1;
constexpr int kTextCol = 32;
constexpr int kHighlightLeft = 31, kHighlightRight = 49;
constexpr int kScrollCol = kRight;
constexpr uint8_t kFillAttr = 52, kFrameAttr = 49, kHighlightAttr = 79;
constexpr int kArrowPauseMs = 200;
constexpr uint32_t kDoubleClickTicks = 4;
constexpr int kLeftButton = 1, kRightButton = 2;

// None keeps the polling loop running; the other two end it.
enum class Outcome { None, Choose, Cancel };

// highlight_ is a screen row and stays within the seven list rows, while top_ is the index of the
// record in the first of them. With top_ 3 and the highlight on row 11 the highlighted record is
// 11 - 9 + 3 = 5.
class RouteList {
 public:
  // The file is held by reference and must outlive the list.
  explicit RouteList(const common::SavedRouteFile& file) : file_(file) {}

  void open() {
    window_ = OpenWindow(kTop, kLeft, kBottom, kRight, WindowDraw::Blank, kFillAttr,
                         FrameStyle::Double, kFrameAttr);
    DrawVScrollBar(window_.rect(), 0, count(), kFrameAttr);
    for (int i = 0; i < kShownRows && i < count(); ++i) showRecord(i, kFirstRow + i);
    PaintRect(kFirstRow, kHighlightLeft, kFirstRow, kHighlightRight, kHighlightAttr);
  }
  void close() { window_.close(); }

  int highlight() const { return highlight_; }

  void moveDown() {
    // Past this test a next record exists. With 10 records, top_ 3 and row 15 give index 9, so the
    // move only beeps.
    if (highlightedIndex() + 1 >= count()) {
      beep();
      return;
    }
    if (++highlight_ > kLastRow) {
      highlight_ = kLastRow;
      if (top_ + kShownRows < count()) {
        ScrollWindow(window_.rect(), 1, ScrollDirection::InsideUp, kFillAttr);
        showRecord(top_ + kShownRows, kLastRow);
        ++top_;
      }
    }
    // After a scroll the old highlighted line lies on row 14, which is again highlight_ - 1, so
    // the same call clears it in both cases.
    showHighlight(highlight_ - 1);
  }

  void moveUp() {
    if (--highlight_ < kFirstRow) {
      // On the first record this undoes the step, and the repaint below leaves the highlight where
      // it was.
      highlight_ = kFirstRow;
      if (top_ > 0) {
        ScrollWindow(window_.rect(), 1, ScrollDirection::InsideDown, kFillAttr);
        showRecord(top_ - 1, kFirstRow);
        --top_;
      } else {
        beep();
      }
    }
    showHighlight(highlight_ + 1);
  }

  // A left click, the button released (released: the release was counted): the scroll
  // arrows, or a row of the list, which a second click on the same row within four ticks
  // chooses. A row without a record is not part of the list.
  Outcome click(bool released) {
    // A click without a counted release gets tick 0 and cannot choose, though its row is still
    // remembered.
    const uint32_t now = released ? platform::tickCount() : 0;
    int row, col;
    pointerCell(row, col);
    // An arrow click returns before the last row and tick are stored, so it does not count as half
    // of a double click.
    if (col == kScrollCol && (row == kFirstRow || row == kLastRow)) {
      platform::delayMs(kArrowPauseMs);
      if (row == kFirstRow)
        moveUp();
      else
        moveDown();
      return Outcome::None;
    }
    if (row < kFirstRow || row > kLastRow || col < kHighlightLeft || col > kHighlightRight)
      return Outcome::None;
    if (row - kFirstRow + top_ >= count()) return Outcome::None;  // a row without a record
    PaintRect(highlight_, kHighlightLeft, highlight_, kHighlightRight, kFillAttr);
    highlight_ = row;
    PaintRect(highlight_, kHighlightLeft, highlight_, kHighlightRight, kHighlightAttr);
    // After a click at tick 100, a second at 103 chooses, while one at 104 becomes the new first
    // click. The unsigned difference stays right when the counter wraps.
    if (released && row == lastClickRow_ && now - lastClickTick_ < kDoubleClickTicks)
      return Outcome::Choose;
    lastClickRow_ = row;
    lastClickTick_ = now;
    return Outcome::None;
  }

 private:
  int count() const { return static_cast<int>(file_.count()); }
  int highlightedIndex() const { return highlight_ - kFirstRow + top_; }

  void showRecord(int index, int row) {
    const common::SavedRoute route = file_.route(static_cast<size_t>(index));
    PutText(row, kTextCol,
            common::strfmt("%-4.4s to %-4.4s", route.origin.c_str(), route.destination.c_str()));
  }

  // The highlight moved here from the row next to it.
  void showHighlight(int previousRow) {
    PaintRect(previousRow, kHighlightLeft, previousRow, kHighlightRight, kFillAttr);
    PaintRect(highlight_, kHighlightLeft, highlight_, kHighlightRight, kHighlightAttr);
    // The bar's position counts from 1: row 9 with top_ 0 gives 9 - 8 + 0 = 1.
    DrawVScrollBar(window_.rect(), highlight_ - (kFirstRow - 1) + top_, count(), kFrameAttr);
  }

  const common::SavedRouteFile& file_;
  Window window_;
  int top_ = 0;
  int highlight_ = kFirstRow;
  int lastClickRow_ = 0;  // none yet
  uint32_t lastClickTick_ = 0;
};

using ListKey = key::KeyAction<Outcome (*)(RouteList&)>;

template <Outcome O>
Outcome endList(RouteList&) {
  return O;
}

// Wraps a member function as a plain function, the action type the key tables hold.
template <void (RouteList::*Move)()>
Outcome moveHighlight(RouteList& list) {
  (list.*Move)();
  return Outcome::None;
}

constexpr ListKey kCharacterKeys[] = {
    {key::charOf(key::kEnter), endList<Outcome::Choose>},
    {key::charOf(key::kEsc), endList<Outcome::Cancel>},
};

constexpr ListKey kExtendedKeys[] = {
    {scan::kEnd, endList<Outcome::Cancel>},
    {scan::kUp, moveHighlight<&RouteList::moveUp>},
    {scan::kDown, moveHighlight<&RouteList::moveDown>},
};

// A key found in neither table gives None and is ignored.
Outcome keyOutcome(uint16_t word, RouteList& list) {
  const ListKey* entry = key::findKey(kCharacterKeys, kExtendedKeys, word);
  return entry != nullptr ? entry->action(list) : Outcome::None;
}

Outcome nextOutcome(RouteList& list) {
  for (;;) {
    const ButtonPoll poll = PollMouseButtons();
    const int buttons = poll.heldElsePressed();
    // A terminal may report both clicks of a double click before the poll sees the first.
    const int leftPresses = poll.leftPresses;
    if (KeyWaiting()) {
      const Outcome outcome = keyOutcome(ReadKey(), list);
      if (outcome != Outcome::None) return outcome;
    }
    if (buttons == kLeftButton) {
      const bool released = waitMouseReleased() != 0;
      // No press or one counts as one click, two or more as two; the second finds the row and tick
      // the first stored and so can choose.
      for (int i = 0; i < std::max(1, std::min(leftPresses, 2)); ++i) {
        const Outcome outcome = list.click(released);
        if (outcome != Outcome::None) return outcome;
      }
    } else if (buttons == kRightButton) {
      waitMouseReleased();
      return Outcome::Cancel;
    }
    idleWait();
  }
}

// The field's four cells as the list row shows them, characters and attributes.
using IdentCells = std::array<uint8_t, 4 * 2>;

}  // namespace

bool chooseSavedRoute() {
  HideCursor();
  common::SavedRouteFile file;
  common::OpenFailure failure;
  if (!common::readSavedRouteFile(file, failure)) {
    showNotice("No Route File Currently Exists", {}, "Hit a key to continue");
    ShowCursor();
    return false;
  }

  RouteList list(file);
  list.open();
  MouseShow();
  const bool chosen = nextOutcome(list) == Outcome::Choose;
  IdentCells destination{};
  if (chosen) {
    IdentCells origin{};
    // A row reads like "KSFO to KLAX" from column 32, so the origin is in columns 32 to 35 and the
    // destination in 40 to 43.
    SaveRect(list.highlight(), kTextCol, list.highlight(), kTextCol + 3, origin.data());
    const FormField& o = formField(kOrigin);
    RestoreRect(o.row, o.firstCol, o.row, o.lastCol, origin.data());
    SaveRect(list.highlight(), kTextCol + 8, list.highlight(), kTextCol + 11, destination.data());
    shell().routeChanged = true;
  }
  MouseHide();
  list.close();
  ShowCursor();
  homeField();
  if (chosen) {
    // The destination field starts at column 49 of row 10, beneath the window. Written before the
    // close, the new ident would be lost when the window gives back the cells it covered.
    const FormField& d = formField(kDestination);
    RestoreRect(d.row, d.firstCol, d.row, d.lastCol, destination.data());
  }
  MouseShow();
  return chosen;
}

}  // namespace plandesk
