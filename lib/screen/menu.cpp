/*
 * Runs a pop-up menu that holds control until a choice or Escape. PopupMenu hides the cursor,
 * opens the box and loops: it lays a bar on the selected row, waits for a key, takes the bar off
 * and acts on the key. Enter is replaced by the selected item's hot key, so both ways of choosing
 * share one search. Once the box is open, each way out closes it before the cursor is put back.
 */
#include "screen/menu.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/keys.h"
#include "screen/library_state.h"
#include "screen/window.h"

namespace screen {

namespace {

int upper(int ch) { return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch; }

// The item's hot-key character, 0 when its index lies outside the text.
int hotKeyOf(const MenuItem& item) {
  if (!item.text || item.hotIndex < 0) return 0;
  const std::size_t length = std::strlen(item.text);
  return std::size_t(item.hotIndex) < length ? uint8_t(item.text[item.hotIndex]) : 0;
}

struct CursorToRestore {
  int row, col;
  bool show;
  void restore() const {
    SetCursorPos(row, col);
    if (show) ShowCursor();
  }
};

}  // namespace

void SetMenuColours(const MenuColours& colours) { libraryState().menu = colours; }

void PutTextHot(int row, int col, int hotIndex, uint8_t hotAttr, const char* text) {
  PutText(row, col, text ? text : "");
  // Summed in 64 bits so that a large hotIndex cannot overflow; a column outside the row is not
  // painted.
  const int64_t hotCol = int64_t(col) + hotIndex;
  if (hotCol >= 1 && hotCol <= kScreenCols) PaintCell(row, int(hotCol), hotAttr);
}

int PopupMenu(int count, const MenuItem* items, int top, int centreCol) {
  if (count <= 0 || !items) return 0;
  // Window rectangles are 16-bit; keeping the placement there keeps the sums below in range.
  top = std::clamp(top, -1000, 1000);
  centreCol = std::clamp(centreCol, -1000, 1000);
  count = std::min(count, 1000);
  const MenuColours colours = libraryState().menu;

  CursorToRestore cursor{};
  int startLine, endLine;
  GetCursorState(cursor.row, cursor.col, startLine, endLine);
  // A cursor found hidden leaves show false, so restore does not make it visible.
  if (startLine != kCursorHiddenStartLine) {
    cursor.show = true;
    HideCursor();
  }

  int longest = 0;
  for (int i = 0; i < count; ++i) {
    const int length = items[i].text ? int(std::strlen(items[i].text)) : 0;
    if (length > longest) longest = length;
  }
  // Two extra cells on each side hold the frame and a blank. A longest text of 10 centred on 40
  // gives width 14, left 33 and right 46.
  const int width = longest + 4;
  const int left = centreCol - width / 2, right = left + width - 1;
  Window menu = OpenWindow(top, left, top + count + 1, right, WindowDraw::Blank, colours.box,
                           FrameStyle::Single, colours.box);
  for (int i = 0; i < count; ++i) {
    PutTextHot(top + i + 1, left + 2, items[i].hotIndex, colours.hot, items[i].text);
  }

  int selected = 0;
  for (;;) {
    const int row = top + selected + 1;
    // Opened before the paint, so that the row is saved without the bar's colour.
    Window bar = OpenWindow(row, left + 1, row, right - 1, WindowDraw::SaveOnly);
    PaintRect(row, left + 1, row, right - 1, colours.bar);
    int key = GetKey();
    while (key == kKeyF1) {
      if (items[selected].help) items[selected].help();
      key = GetKey();
    }
    // An item without a hot key gives 0, which no branch below takes, so the menu stays open.
    if (key == kKeyEnter) key = hotKeyOf(items[selected]);
    bar.close();

    if (key == kKeyEscape) {
      menu.close();
      cursor.restore();
      return 0;
    }
    if (key == kKeyUp) {
      // Adding count keeps the sum from going negative: with 5 items, up from 0 gives 4 % 5 = 4.
      selected = (selected + count - 1) % count;
    } else if (key == kKeyDown) {
      selected = (selected + 1) % count;
    } else if (key >= 32 && key <= 127) {
      for (int i = 0; i < count; ++i) {
        // The first item with the key wins, even when Enter was pressed on a later one.
        if (upper(hotKeyOf(items[i])) != upper(key)) continue;
        menu.close();
        if (items[i].action) {
          items[i].action();
          cursor.restore();
          return 0;
        }
        cursor.restore();
        return upper(key);
      }
    }
  }
}

}  // namespace screen
