#pragma once
// The framed pop-up menu with a highlight bar and hot keys.
#include <cstdint>

namespace screen {

struct MenuItem {
  const char* text;  // the line as shown
  int hotIndex;      // index in text of its hot-key character
  void (*action)();  // run when the item is chosen, or null
  void (*help)();    // run for F1 on the item, or null
};

// Program-wide attributes of the menu: box (fill and frame), hot key, highlight bar.
struct MenuColours {
  uint8_t box = 112;  // black on light grey
  uint8_t hot = 127;  // white on light grey
  uint8_t bar = 7;    // light grey on black
};
void SetMenuColours(const MenuColours& colours);

// PutText, then the attribute of the cell at col + hotIndex becomes hotAttr.
void PutTextHot(int row, int col, int hotIndex, uint8_t hotAttr, const char* text);

// Shows count items in a single-line box from row top, centred on centreCol, and lets the
// pilot choose with the arrows and Enter or by hot key; F1 runs the selected item's help.
// Returns 0 after Escape or after running a chosen item's action, else the chosen item's
// hot-key character upper-cased. The cursor and its visibility are put back.
int PopupMenu(int count, const MenuItem* items, int top, int centreCol);

}  // namespace screen
