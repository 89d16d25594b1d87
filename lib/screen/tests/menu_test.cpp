/*
 * Tests the popup menu: its layout and colours, the keys that choose an item, the order of closing
 * and acting, and the cursor afterwards. PopupMenu returns only when the menu is closed, so a test
 * queues the keys first and looks at the open menu through a help routine, which F1 runs and which
 * copies the screen into gSeen. An action routine makes the same copy after the menu has closed.
 * The globals carry results out of these plain functions and are cleared before each test.
 */
#include <climits>
#include <string>
#include <vector>

#include "platform/base/pc_keys.h"
#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/menu.h"
#include "screen_fixture.h"

namespace screen {
namespace {

namespace key = platform::key;

// What the screen showed when a menu routine ran, and how often each ran.
std::vector<platform::Cell> gSeen;
int gActions = 0, gHelps = 0;

void snapshot() { gSeen.assign(platform::cells(), platform::cells() + 25 * 80); }
void helpSnapshot() {
  ++gHelps;
  snapshot();
}
void actionSnapshot() {
  ++gActions;
  snapshot();
}

class Menus : public ScreenTest {
 protected:
  void SetUp() override {
    // The base set-up runs first; the globals are then cleared because they would otherwise keep
    // the values of the test before.
    ScreenTest::SetUp();
    gSeen.clear();
    gActions = gHelps = 0;
  }
  // Valid only after a snapshot, since gSeen is empty until then. That is why tests assert the
  // number of calls before they look at cells.
  static platform::Cell seen(int row, int col) {
    return gSeen[std::size_t((row - 1) * 80 + col - 1)];
  }
  static std::string seenText(int row, int col, int count) {
    std::string s;
    for (int c = col; c < col + count; ++c) s += char(seen(row, c).ch);
    return s;
  }
  static uint16_t k(char c) { return key::ofChar(uint8_t(c)); }
};

// Three items, the longest 9 characters: width 13, columns 34-46, rows 11-15.
const MenuItem kItems[] = {
    {"Call", 0, nullptr, helpSnapshot},
    {"Browse it", 0, actionSnapshot, nullptr},
    {"Exit", 1, nullptr, nullptr},  // hot key x
};

TEST_F(Menus, TheBoxIsAsWideAsTheLongestTextPlusFourAndCentred) {
  // F1 calls the help routine of the first item while the box is open, and Escape then closes the
  // menu with result 0.
  type({key::f(1), key::kEsc});
  EXPECT_EQ(PopupMenu(3, kItems, 11, 40), 0);
  ASSERT_EQ(gHelps, 1);
  // The width is 9 + 4 = 13, so the box starts at column 40 - 13 / 2 = 34 and ends at 46. Three
  // items and two border rows fill rows 11 to 15.
  EXPECT_EQ(seenText(11, 34, 13), char(218) + std::string(11, char(196)) + char(191));
  EXPECT_EQ(seenText(15, 34, 13), char(192) + std::string(11, char(196)) + char(217));
  EXPECT_EQ(seen(11, 33).ch, ' ');
  EXPECT_EQ(seen(11, 47).ch, ' ');
  EXPECT_EQ(seenText(12, 34, 13),
            char(179) + std::string(" Call        ").substr(0, 11) + char(179));
  EXPECT_EQ(seenText(13, 36, 9), "Browse it");
  EXPECT_EQ(seenText(14, 36, 4), "Exit");
  // Box, hot key and bar in the default colours; the bar lies inside the frame.
  EXPECT_EQ(seen(11, 34).attr, 112);
  EXPECT_EQ(seen(13, 36).attr, 127);
  EXPECT_EQ(seen(13, 37).attr, 112);
  EXPECT_EQ(seen(14, 37).attr, 127);
  // The bar covers the inside of the selected row, columns 35 to 45, and replaces the hot key
  // colour at column 36.
  for (int col = 35; col <= 45; ++col) EXPECT_EQ(seen(12, col).attr, 7) << col;
  EXPECT_EQ(seen(12, 34).attr, 112);
  EXPECT_EQ(seen(12, 46).attr, 112);
  // Escape gave the screen back.
  EXPECT_TRUE(changedCells(std::vector<platform::Cell>(25 * 80, {' ', 7}), screen()).empty());
}

TEST_F(Menus, HotKeysEnterAndArrowsChoose) {
  struct Case {
    const char* name;
    std::initializer_list<uint16_t> keys;
    int result, actions;
  };
  // An item without an action returns its hot key in upper case, while one with an action runs it
  // and returns 0. The last item has no help, so F1 on it neither calls anything nor closes the
  // menu.
  const Case cases[] = {
      {"lower-case hot key", {k('x')}, 'X', 0},
      {"upper-case hot key", {k('X')}, 'X', 0},
      {"Enter on the third item", {key::kDown, key::kDown, key::kEnter}, 'X', 0},
      {"up from the first item wraps to the last", {key::kUp, key::kEnter}, 'X', 0},
      {"down from the last item wraps to the first", {key::kUp, key::kDown, key::kEnter}, 'C', 0},
      {"hot key of an item with an action", {k('b')}, 0, 1},
      {"Enter on an item with an action", {key::kDown, key::kEnter}, 0, 1},
      {"unknown keys are ignored", {k('z'), k('1'), key::f(5), key::kLeft, k('c')}, 'C', 0},
      {"F1 without help waits for the next key",
       {key::kDown, key::kDown, key::f(1), k('c')},
       'C',
       0},
      {"Escape", {key::kDown, key::kEsc}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::clearKeyboard();
    gActions = gHelps = 0;
    type(c.keys);
    EXPECT_EQ(PopupMenu(3, kItems, 11, 40), c.result);
    EXPECT_EQ(gActions, c.actions);
    // Each list ends with the key that closes the menu, so a key left over means that it closed
    // too early.
    EXPECT_FALSE(platform::keyWaiting());
    EXPECT_EQ(gHelps, 0);
  }
}

TEST_F(Menus, TheMenuIsClosedBeforeTheActionRuns) {
  PutText(12, 36, "underneath");
  type({k('B')});
  EXPECT_EQ(PopupMenu(3, kItems, 11, 40), 0);
  ASSERT_EQ(gActions, 1);
  // The copy made inside the action already shows the old text, so the screen was restored before
  // the action ran.
  EXPECT_EQ(seenText(12, 36, 10), "underneath");
  EXPECT_EQ(seen(11, 34).ch, ' ');
}

TEST_F(Menus, TheFirstItemWithTheHotKeyWins) {
  const MenuItem twins[] = {{"Alpha", 0, nullptr, nullptr}, {"Again", 0, actionSnapshot, nullptr}};
  // Enter goes through the same search as a typed hot key: the second item yields A, and the
  // search from the top stops at the first item, which has no action.
  type({key::kDown, key::kEnter});  // Enter on the second gives its hot key, A: the first item's
  EXPECT_EQ(PopupMenu(2, twins, 5, 20), 'A');
  EXPECT_EQ(gActions, 0);
}

TEST_F(Menus, BrieferColoursAndTheBarFollowTheSelection) {
  // The three colours are those of the box, the hot key and the bar.
  SetMenuColours({30, 47, 142});
  const MenuItem items[] = {{"Call BRIEFER", 0, nullptr, nullptr},
                            {"Browse BRIEFER File", 0, nullptr, helpSnapshot},
                            {"Exit", 0, nullptr, nullptr}};
  type({key::kDown, key::f(1), key::kEsc});
  EXPECT_EQ(PopupMenu(3, items, 11, 40), 0);
  ASSERT_EQ(gHelps, 1);
  // Width 23: columns 29-51.
  EXPECT_EQ(seen(11, 29).ch, 218);
  EXPECT_EQ(seen(11, 51).ch, 191);
  EXPECT_EQ(seen(11, 29).attr, 30);
  EXPECT_EQ(seen(12, 31).attr, 47);
  EXPECT_EQ(seen(12, 32).attr, 30);
  // After one Down the bar is in row 13, from column 30 to 50, and row 12 is back in the box and
  // hot key colours.
  EXPECT_EQ(seen(13, 30).attr, 142);
  EXPECT_EQ(seen(13, 50).attr, 142);
  EXPECT_EQ(seen(13, 31).ch, 'B');
}

TEST_F(Menus, TheCursorComesBackWhereAndAsItWas) {
  struct Case {
    const char* name;
    bool hidden;
    uint16_t key;
  };
  for (const Case& c :
       {Case{"visible, Escape", false, key::kEsc}, Case{"visible, item", false, k('x')},
        Case{"visible, action", false, k('b')}, Case{"hidden, Escape", true, key::kEsc},
        Case{"hidden, item", true, k('x')}, Case{"hidden, action", true, k('b')}}) {
    SCOPED_TRACE(c.name);
    platform::displayReset();
    // Without this the library would still remember a shape from the case before. The shape and
    // position set next are what the menu has to bring back.
    ScreenLibraryReset();
    platform::setCursorShape(6, 7);
    SetCursorPos(3, 9);
    if (c.hidden) HideCursor();
    type({c.key});
    PopupMenu(3, kItems, 11, 40);
    int row, col, start, end;
    GetCursorState(row, col, start, end);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(col, 9);
    // A cursor that was hidden before the menu must stay hidden after it, so closing may not
    // simply show it.
    EXPECT_EQ(start, c.hidden ? 32 : 6);
    EXPECT_EQ(end, c.hidden ? 0 : 7);
  }
}

TEST_F(Menus, TheCursorIsHiddenWhileTheMenuWaits) {
  // A lambda without captures can serve as a plain function pointer, so its result has to leave
  // through a global. Here gHelps carries the cursor's start value, not a number of calls.
  const MenuItem items[] = {{"One", 0, nullptr, [] {
                               int row, col, start, end;
                               GetCursorState(row, col, start, end);
                               gHelps = start;
                             }}};
  type({key::f(1), key::kEsc});
  PopupMenu(1, items, 5, 40);
  EXPECT_EQ(gHelps, 32);
}

TEST_F(Menus, AMenuWithoutItemsReturnsAtOnce) {
  type({k('x')});
  EXPECT_EQ(PopupMenu(0, kItems, 11, 40), 0);
  EXPECT_EQ(PopupMenu(-1, kItems, 11, 40), 0);
  // The waiting x proves that no key was read when there was nothing to choose.
  EXPECT_TRUE(platform::keyWaiting());
}

TEST_F(Menus, HotIndexOutsideTheTextNeverMatches) {
  const MenuItem items[] = {
      {"Odd", 7, nullptr, nullptr}, {"Even", -2, nullptr, nullptr}, {"Fine", 0, nullptr, nullptr}};
  // Enter on Odd and then on Even finds no hot key and leaves the menu open, until f picks the
  // third item.
  type({key::kEnter, key::kDown, key::kEnter, k('f')});
  EXPECT_EQ(PopupMenu(3, items, 11, 40), 'F');
}

TEST_F(Menus, MenusAndHotTextFarOffTheScreenDoNoHarm) {
  for (int place : {INT_MIN, INT_MAX}) {
    type({key::kEsc});
    EXPECT_EQ(PopupMenu(3, kItems, place, place), 0);
    // Column plus hot index would overflow an int here. In the next call the text itself is on the
    // screen, but its hot cell lies far off, so no cell there is painted.
    PutTextHot(place, place, INT_MAX, 127, "text");
    PutTextHot(1, 1, INT_MIN, 127, "text");
  }
  EXPECT_EQ(attr(1, 1), 7);
}

TEST_F(Menus, PutTextHotPaintsTheHotKeyCell) {
  PaintRect(4, 1, 4, 80, 112);
  // Hot index 2 counts from 0, so the painted cell is 10 + 2 = 12. The text keeps the 112 painted
  // beforehand.
  PutTextHot(4, 10, 2, 127, "Browse");
  EXPECT_EQ(text(4, 10, 6), "Browse");
  EXPECT_EQ(attr(4, 11), 112);
  EXPECT_EQ(attr(4, 12), 127);
  EXPECT_EQ(attr(4, 13), 112);
}

}  // namespace
}  // namespace screen
