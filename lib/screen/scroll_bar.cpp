#include "screen/scroll_bar.h"

#include <algorithm>
#include <cstdint>

#include "screen/cells.h"
#include "screen/cursor.h"

namespace screen {

namespace {

constexpr uint8_t kArrowUp = 24, kArrowDown = 25, kArrowRight = 26, kArrowLeft = 27;
constexpr uint8_t kThumb = 176, kTrack = 177;

// Offset of the thumb from the first track cell, for a track of trackSpan + 1 cells.
int thumbOffset(long position, long total, int trackSpan) {
  if (total <= 0) {
    position = 0;
    total = 1;
  }
  // Record counts fit in 32 bits; keeping both there keeps the product exact in 64.
  total = std::min<long>(total, INT32_MAX);
  position = std::clamp(position, 0L, total);
  return int(int64_t(position) * trackSpan / total);
}

}  // namespace

void DrawVScrollBar(const WindowRect& window, long position, long total, uint8_t attr) {
  const int k = window.right, top = window.top, bottom = window.bottom;
  PutCharAttr(top + 1, k, kArrowUp, attr);
  FillRect(top + 2, k, bottom - 2, k, kTrack, attr);
  PutCharAttr(bottom - 1, k, kArrowDown, attr);
  PutCharAttr(top + 2 + thumbOffset(position, total, bottom - top - 4), k, kThumb, attr);
}

void DrawHScrollBar(const WindowRect& window, long position, long total, uint8_t attr) {
  const int r = window.bottom, left = window.left, right = window.right;
  PutCharAttr(r, left + 1, kArrowLeft, attr);
  FillRect(r, left + 2, r, right - 2, kTrack, attr);
  PutCharAttr(r, right - 1, kArrowRight, attr);
  PutCharAttr(r, left + 2 + thumbOffset(position, total, right - left - 4), kThumb, attr);
}

}  // namespace screen
