#pragma once
// What the screen library keeps between calls, in one place so that a unit test can put
// it back to the state of a freshly started program (see screen/testing.h).
#include "screen/menu.h"
#include "screen/screen_image.h"
#include "screen/window.h"

namespace screen {

struct CursorMemory {
  int startLine = -1;  // -1: no shape remembered yet
  int endLine = -1;
};

// What ScreenInit found, given back by ScreenExit.
struct ScreenStart {
  Window fullScreen;
  int row = 1, col = 1, startLine = 6, endLine = 7;
  bool exitRegistered = false;
};

struct LibraryState {
  CursorMemory cursor;
  MenuColours menu;
  ScreenStart start;
  ScreenImage image{};           // LoadScreenImage's static buffer
  bool failAllocations = false;  // tests make the next allocations fail
};

LibraryState& libraryState();

}  // namespace screen
