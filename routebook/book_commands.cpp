#include "routebook/book_commands.h"

#include <new>
#include <utility>

#include "routebook/book_screen.h"

using screen::ScrollDirection, screen::ScrollWindow;

namespace routebook {

namespace {

// The file as it is on disk now; what the program last knew of it when it cannot be read.
void reread(RouteBook& book) {
  common::SavedRouteFile file;
  common::OpenFailure failure;
  if (common::readSavedRouteFile(file, failure)) book.file = std::move(file);
}

// Writes changed as the new file and rereads it. On failure the file on disk is the old
// one, and the list stays as it showed it.
bool replaceFile(RouteBook& book, common::SavedRouteFile changed) {
  if (!common::writeSavedRouteFile(changed)) {
    showWriteFailure();
    return false;
  }
  book.file = std::move(changed);
  reread(book);
  return true;
}

// The scroll bar at the highlighted record, counted from 1.
void scrollBarAtHighlight(const RouteBook& book) {
  drawListScrollBar(book, long(book.topIndex) + book.highlightRow - (kFirstListRow - 1));
}

}  // namespace

void moveDown(RouteBook& book) {
  if (long(book.highlightRow - kFirstListRow + 1) < long(book.recordCount()) - long(book.topIndex)) {
    if (++book.highlightRow > kLastListRow) {
      book.highlightRow = kLastListRow;
      if (book.topIndex + kListLines < book.recordCount()) {
        ScrollWindow(book.listWindow.rect(), 1, ScrollDirection::InsideUp, kListAttr);
        showListLine(book, kLastListRow, book.topIndex + kListLines);
        ++book.topIndex;
      }
    }
    paintListRow(book.highlightRow - 1, kListAttr);
    paintListRow(book.highlightRow, kHighlightAttr);
    scrollBarAtHighlight(book);
  }
  showRouting(book);
}

void moveUp(RouteBook& book) {
  if (--book.highlightRow < kFirstListRow) {
    book.highlightRow = kFirstListRow;
    if (book.topIndex > 0) {
      ScrollWindow(book.listWindow.rect(), 1, ScrollDirection::InsideDown, kListAttr);
      showListLine(book, kFirstListRow, book.topIndex - 1);
      --book.topIndex;
    }
  }
  paintListRow(book.highlightRow + 1, kListAttr);
  paintListRow(book.highlightRow, kHighlightAttr);
  scrollBarAtHighlight(book);
  showRouting(book);
}

void deleteHighlighted(RouteBook& book) {
  const std::size_t index = book.highlightIndex();
  if (index >= book.recordCount()) return;
  common::SavedRouteFile changed = book.file;
  common::deleteSavedRoute(changed, index);
  if (!replaceFile(book, std::move(changed))) return;
  // The records below the deleted one move up a line; the line of the former last record
  // is blanked. The highlight stays on its row.
  showListLines(book);
  showRouting(book);
}

bool sortByDestination(RouteBook& book) {
  if (book.recordCount() == 0) return true;
  try {
    common::SavedRouteFile sorted = book.file;
    common::sortSavedRoutesByDestination(sorted);
    if (!replaceFile(book, std::move(sorted))) return true;
  } catch (const std::bad_alloc&) {
    showNoSortMemory();
    return false;
  }
  paintListRow(book.highlightRow, kListAttr);
  book.topIndex = 0;
  book.highlightRow = kFirstListRow;
  showListLines(book);
  paintListRow(book.highlightRow, kHighlightAttr);
  showRouting(book);
  return true;
}

}  // namespace routebook
