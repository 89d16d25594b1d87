#pragma once
// routebook's screen: the title and key lines, the list window of seven origin-destination
// lines with its scroll bar, and the routing window of the highlighted record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "routebook/book_state.h"

namespace routebook {

inline constexpr int kFirstListRow = 5;
inline constexpr int kLastListRow = 11;
inline constexpr int kListLines = kLastListRow - kFirstListRow + 1;
inline constexpr uint8_t kListAttr = 52;
inline constexpr uint8_t kHighlightAttr = 79;

// Blanks the screen, opens both windows and writes the list from the first record, its
// highlight, the routing of record 0, the title and the key lines.
void drawBookScreen(RouteBook& book);
// Closes the routing window and the list window, each giving back what lay under it.
void closeBookWindows(RouteBook& book);

// Writes record index on a list row, or blanks the row when there is no such record.
void showListLine(const RouteBook& book, int row, std::size_t index);
// The seven list lines from topIndex.
void showListLines(const RouteBook& book);
void drawListScrollBar(const RouteBook& book, long position);
// The routing of the record under the highlight: 78 characters on row 21, the rest on 22.
// "No saved routes" when the file holds none; blank when no record lies under the highlight.
void showRouting(const RouteBook& book);
void paintListRow(int row, uint8_t attr);
// A line on row 25 saying the file could not be written; cleared by the next key.
void showWriteFailure();
// Any line on row 25, cleared by the next key.
void showMessage(std::string_view text);
void clearMessageRow();

// "No Route File Currently Exists" in its box over the screen until a key.
void showNoRouteFile();
// At row 1, column 1, with the wait for a key.
void showNoSortMemory();

}  // namespace routebook
