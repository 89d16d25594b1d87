#include "platform/display_memory.h"

#include <cstring>

namespace platform {

namespace {
DisplayMemory* gMemory = nullptr;
DisplayMemory gLocal;  // used until (or instead of) a shared object
}  // namespace

void resetDisplayMemory(DisplayMemory& m) {
  std::memset(&m, 0, sizeof m);
  m.magic = kDisplayMagic;
  m.version = kDisplayVersion;
  for (Cell& c : m.cells) c = Cell{' ', 0x07};
  m.shapeStart = 6;  // the colour adapter's underline cursor
  m.shapeEnd = 7;
  m.mouse.maxX = kCols * 8 - 8;
  m.mouse.maxY = kRows * 8 - 8;
  m.shownCursorVisible = 0xff;
  m.shadowValid = 0;
}

DisplayMemory& displayMemory() {
  if (!gMemory) {
    resetDisplayMemory(gLocal);
    gMemory = &gLocal;
  }
  return *gMemory;
}

}  // namespace platform
