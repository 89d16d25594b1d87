#pragma once
// Layout of the shared display memory object. Every program of one session maps the same
// object, so the layout is fixed (plain data, no pointers) and carries a magic and version
// that a program checks before trusting an inherited descriptor.
#include <atomic>
#include <cstdint>

#include "platform/display.h"

namespace platform {

constexpr uint32_t kDisplayMagic = 0x4e564450;  // "NVDP"
constexpr uint32_t kDisplayVersion = 1;

struct DisplayMemory {
  uint32_t magic;
  uint32_t version;
  Cell cells[kRows * kCols];
  int16_t cursorRow, cursorCol;
  uint8_t shapeStart, shapeEnd;
  MouseState mouse;
  // What the terminal shows now, as the presenter last wrote it. Shared so that a child
  // continues where its parent's presenter left off: no clear when it starts or returns.
  Cell shadow[kRows * kCols];
  int16_t shownCursorRow, shownCursorCol;
  uint8_t shownCursorVisible;  // 0 hidden, 1 visible, 0xff unknown
  uint8_t shadowValid;         // 0: the terminal's contents are unknown, repaint everything
};

// The display memory of this process: attached on first use (in-process when nothing
// else was set up), never null.
DisplayMemory& displayMemory();
void resetDisplayMemory(DisplayMemory& m);

}  // namespace platform
