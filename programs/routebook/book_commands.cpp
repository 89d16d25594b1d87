#include "routebook/book_commands.h"

#include <functional>
#include <new>
#include <optional>
#include <string_view>
#include <utility>

#include "common/plan/saved_route_change.h"
#include "common/text/strfmt.h"
#include "routebook/book_screen.h"

using screen::ScrollDirection, screen::ScrollWindow;

namespace routebook {

namespace {

constexpr std::string_view kChangedMeanwhile =
    "myroutes.sav was changed by another program: the list shows it as it is now";
constexpr std::string_view kRouteGone =
    "That route was already gone from myroutes.sav: the list shows the file now";

// Applies edit to the file as it is on disk now, under the lock every program takes for a
// change, and takes the file as it then is. True when edit changed the file. changedMeanwhile:
// another program had changed the file since the list was drawn (row 25 says so, and the
// caller shows the list anew). On failure the list stays as it showed the file and row 25
// says why.
bool changeFile(RouteBook& book, const std::function<bool(common::SavedRouteFile&)>& edit,
                bool& changedMeanwhile) {
  changedMeanwhile = false;
  common::SavedRouteChange change = common::changeSavedRoutes(edit);
  switch (change.status) {
    case common::SavedRouteChangeStatus::Busy:
      showMessage(common::savedRoutesBusy());
      return false;
    case common::SavedRouteChangeStatus::LockFailed:
      showMessage(change.lockFault);
      return false;
    case common::SavedRouteChangeStatus::ReadFailed:
      showMessage(common::strfmt("Unable to open %s: nothing changed", common::kSavedRouteFile));
      return false;
    case common::SavedRouteChangeStatus::WriteFailed:
      showWriteFailure();
      return false;
    case common::SavedRouteChangeStatus::Changed:
    case common::SavedRouteChangeStatus::Unchanged:
      break;
  }
  const bool changed = change.status == common::SavedRouteChangeStatus::Changed;
  changedMeanwhile = change.before != book.file;
  book.file = std::move(change.after);
  if (changedMeanwhile) showMessage(changed ? kChangedMeanwhile : kRouteGone);
  return changed;
}

// The scroll bar at the highlighted record, counted from 1.
void scrollBarAtHighlight(const RouteBook& book) {
  drawListScrollBar(book, long(book.topIndex) + book.highlightRow - (kFirstListRow - 1));
}

// After a change that met a file another program had changed since the list was drawn: the
// file as it is now, from the same place in the list as far as it still reaches.
void showCurrentList(RouteBook& book) {
  const std::size_t count = book.recordCount();
  if (book.topIndex > 0 && book.topIndex + kListLines > count)
    book.topIndex = count > std::size_t(kListLines) ? count - kListLines : 0;
  paintListRow(book.highlightRow, kListAttr);
  if (book.highlightIndex() >= count && count > 0)
    book.highlightRow = kFirstListRow + int(count - 1 - book.topIndex);
  showListLines(book);
  paintListRow(book.highlightRow, kHighlightAttr);
  scrollBarAtHighlight(book);
  showRouting(book);
}

}  // namespace

void moveDown(RouteBook& book) {
  if (long(book.highlightRow - kFirstListRow + 1) <
      long(book.recordCount()) - long(book.topIndex)) {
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
  bool changedMeanwhile = false;
  // The record shown, wherever it now lies in the file.
  const bool deleted = changeFile(
      book,
      [&](common::SavedRouteFile& current) {
        const std::optional<std::size_t> at = common::findSavedRecord(current, book.file, index);
        if (at) common::deleteSavedRoute(current, *at);
        return at.has_value();
      },
      changedMeanwhile);
  if (changedMeanwhile) {
    showCurrentList(book);
    return;
  }
  if (!deleted) return;
  // The records below the deleted one move up a line; the line of the former last record
  // is blanked. The highlight stays on its row.
  showListLines(book);
  showRouting(book);
}

bool sortByDestination(RouteBook& book) {
  if (book.recordCount() == 0) return true;
  bool changedMeanwhile = false;
  try {
    const bool sorted = changeFile(
        book,
        [](common::SavedRouteFile& current) {
          common::sortSavedRoutesByDestination(current);
          return current.count() > 0;
        },
        changedMeanwhile);
    if (!sorted) {
      if (changedMeanwhile) showCurrentList(book);
      return true;
    }
  } catch (const std::bad_alloc&) {
    showNoSortMemory();
    return false;
  }
  paintListRow(book.highlightRow, kListAttr);
  book.topIndex = 0;
  book.highlightRow = kFirstListRow;
  showListLines(book);
  paintListRow(book.highlightRow, kHighlightAttr);
  if (changedMeanwhile) scrollBarAtHighlight(book);
  showRouting(book);
  return true;
}

}  // namespace routebook
