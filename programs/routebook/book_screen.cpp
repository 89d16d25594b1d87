/*
 * Paints the route editor's screen and repaints parts of it from the RouteBook it is given. Which
 * record appears where follows from topIndex and highlightRow: the list starts at topIndex, and
 * highlightIndex turns the highlighted row into the record whose routing is shown. drawBookScreen
 * has to come first, since it opens the windows that the scroll bar and closeBookWindows rely on.
 * The message row and the two notices lie outside those windows and work without a RouteBook.
 */
#include "routebook/book_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "common/text/file_io.h"
#include "common/text/strfmt.h"
#include "platform/display/console.h"
#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/keys.h"
#include "screen/scroll_bar.h"

using screen::kScreenRows, screen::kScreenCols, screen::FillRect, screen::PaintRect,
    screen::SaveRect, screen::RestoreRect, screen::FrameStyle, screen::FillFrame, screen::PutText,
    screen::PutTextCentred, screen::ShowCursor, screen::GetKey, screen::DrawVScrollBar,
    screen::WindowDraw, screen::OpenWindow;

namespace routebook {

namespace {

constexpr uint8_t kBackgroundAttr = 11;
constexpr uint8_t kListFrameAttr = 49;
constexpr uint8_t kRoutingAttr = 12, kRoutingFrameAttr = 3;
constexpr uint8_t kNoticeAttr = 52;
constexpr int kListTop = 4, kListLeft = 30, kListBottom = 12, kListRight = 50;
constexpr int kListTextCol = 32;
constexpr int kRoutingTop = 20, kRoutingBottom = 23;
constexpr int kRoutingRow1 = 21, kRoutingRow2 = 22, kRoutingCol = 2;
// Fills columns 2 to 79, so a routing line stays inside the window's frame.
constexpr std::size_t kRoutingLineLength = 78;
constexpr int kMessageRow = 25;

constexpr std::string_view kTitle = "SKYFARER FLIGHT PLANNER - Saved Route Editor";
constexpr std::string_view kKeyLines[] = {"DEL = Delete highlighted route",
                                          "INS = Sort routes by destination",
                                          "ESC = Exit route editor"};
constexpr int kKeyLinesRow = 15, kKeyLinesCol = 24;

// Pads short text and cuts long text to exactly 78 characters, so a new routing overwrites all of
// the one before it.
std::string routingLine(std::string_view text) {
  return common::strfmt("%-78.78s", std::string(text).c_str());
}

}  // namespace

// With topIndex 3 and the highlight on row 11 this is 3 + (11 - 5) = 9, the tenth record. The
// result can equal recordCount() after the last record is deleted, so callers compare it before
// reading a record.
std::size_t RouteBook::highlightIndex() const {
  return topIndex + std::size_t(highlightRow - kFirstListRow);
}

void drawBookScreen(RouteBook& book) {
  FillRect(1, 1, kScreenRows, kScreenCols, ' ', kBackgroundAttr);
  book.listWindow = OpenWindow(kListTop, kListLeft, kListBottom, kListRight, WindowDraw::Blank,
                               kListAttr, FrameStyle::Double, kListFrameAttr);
  book.routingWindow = OpenWindow(kRoutingTop, 1, kRoutingBottom, kScreenCols, WindowDraw::Blank,
                                  kRoutingAttr, FrameStyle::Double, kRoutingFrameAttr);
  // Needs listWindow open already, because the bar is placed by that window's rectangle.
  drawListScrollBar(book, 0);
  book.topIndex = 0;
  book.highlightRow = kFirstListRow;
  showListLines(book);
  paintListRow(book.highlightRow, kHighlightAttr);
  showRouting(book);
  PutTextCentred(2, 40, kTitle);
  for (int i = 0; i < 3; ++i) PutText(kKeyLinesRow + i, kKeyLinesCol, kKeyLines[i]);
}

void closeBookWindows(RouteBook& book) {
  book.routingWindow.close();
  book.listWindow.close();
}

void showListLine(const RouteBook& book, int row, std::size_t index) {
  if (index >= book.recordCount()) {
    // Blanks the 19 cells between the frame columns, 31 to 49.
    PutText(row, kListLeft + 1, std::string(kListRight - kListLeft - 1, ' '));
    return;
  }
  const common::SavedRoute route = book.file.route(index);
  PutText(row, kListTextCol,
          common::strfmt("%-4.4s to %-4.4s", route.origin.c_str(), route.destination.c_str()));
}

void showListLines(const RouteBook& book) {
  for (int line = 0; line < kListLines; ++line)
    showListLine(book, kFirstListRow + line, book.topIndex + std::size_t(line));
}

void drawListScrollBar(const RouteBook& book, long position) {
  DrawVScrollBar(book.listWindow.rect(), position, long(book.recordCount()), kListFrameAttr);
}

void showRouting(const RouteBook& book) {
  std::string routing;
  if (book.recordCount() == 0)
    routing = "No saved routes";
  else if (book.highlightIndex() < book.recordCount())
    routing = book.file.route(book.highlightIndex()).routing;
  const std::string_view text = routing;
  // A routing of 147 characters gives 78 here and 69 on the next row; anything past 156 is not
  // shown.
  PutText(kRoutingRow1, kRoutingCol, routingLine(text.substr(0, kRoutingLineLength)));
  // The min keeps substr's start within the text; a start past the end would throw for routings
  // under 78 characters.
  PutText(kRoutingRow2, kRoutingCol,
          routingLine(text.substr(std::min(text.size(), kRoutingLineLength))));
}

void paintListRow(int row, uint8_t attr) {
  PaintRect(row, kListLeft + 1, row, kListRight - 1, attr);
}

void showWriteFailure() { showMessage(common::unableToWrite(common::kSavedRouteFile)); }

// Writes just the text's own cells, so the row must have been cleared before a shorter message
// follows a longer one.
void showMessage(std::string_view text) { PutText(kMessageRow, 1, text); }

void clearMessageRow() { FillRect(kMessageRow, 1, kMessageRow, kScreenCols, ' ', kBackgroundAttr); }

void showNoRouteFile() {
  // Two bytes for each screen cell.
  std::array<uint8_t, kScreenRows * kScreenCols * 2> saved;
  SaveRect(1, 1, kScreenRows, kScreenCols, saved.data());
  FillFrame(13, 21, 17, 59, kNoticeAttr, FrameStyle::Double, kNoticeAttr);
  PutTextCentred(14, 40, "No Route File Currently Exists");
  PutTextCentred(16, 40, "Hit a key to continue");
  GetKey();
  // The editor hid the cursor at its start and ends right after this notice, so it is shown again
  // here.
  ShowCursor();
  RestoreRect(1, 1, kScreenRows, kScreenCols, saved.data());
}

void showNoSortMemory() {
  platform::consoleGotoXY(1, 1);
  platform::consoleWrite("Unable to alloc memory for sort\n");
  platform::consoleWrite("Hit any key to exit");
  GetKey();
}

}  // namespace routebook
