/*
 * Keeps screen cells in buffers and writes them back: windows and backups restore what they
 * covered, and scrolling saves an area, shifts it in memory and restores it. OpenWindow fills the
 * buffer before it draws, and the Window then owns it. That pointer is also the open flag, so
 * closing, discarding or moving from a window empties it.
 */
#include "screen/window.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "screen/cells.h"
#include "screen/memory.h"

namespace screen {

namespace {

constexpr const char* kNoWindowMemory = "Not enough memory to open window\n";
constexpr const char* kNoScrollMemory = "Not enough memory to allocate scroll buffer\n";

// Clamps before the cast, which would otherwise wrap: 40000 becomes 32767, not -25536.
int16_t toField(int v) { return int16_t(std::clamp(v, int(INT16_MIN), int(INT16_MAX))); }

}  // namespace

Window::Window(Window&& other) noexcept : rect_(other.rect_), cells_(std::move(other.cells_)) {}

Window& Window::operator=(Window&& other) noexcept {
  if (this != &other) {
    // Puts this window's cells back while its rectangle and buffer still belong together.
    close();
    rect_ = other.rect_;
    cells_ = std::move(other.cells_);
  }
  return *this;
}

void Window::close() {
  if (!cells_) return;
  RestoreRect(rect_.top, rect_.left, rect_.bottom, rect_.right, cells_.get());
  cells_.reset();
}

void Window::discard() { cells_.reset(); }

Window OpenWindow(int top, int left, int bottom, int right, WindowDraw draw, uint8_t fillAttr,
                  FrameStyle style, uint8_t frameAttr) {
  Window window;
  WindowRect& r = window.rect_;
  r = {toField(top), toField(left), toField(bottom), toField(right)};
  window.cells_ =
      AllocateCellsOrExit(CellBufferSize(r.top, r.left, r.bottom, r.right), kNoWindowMemory);
  // Must come before FillFrame, or the window would save its own frame.
  SaveRect(r.top, r.left, r.bottom, r.right, window.cells_.get());
  if (draw == WindowDraw::Blank)
    FillFrame(r.top, r.left, r.bottom, r.right, fillAttr, style, frameAttr);
  return window;
}

// The clamp keeps the save within cells_, which has room for kScreenRows rows.
ScreenBackup::ScreenBackup(int lastRow) : lastRow_(std::clamp(lastRow, 0, kScreenRows)) {
  SaveRect(1, 1, lastRow_, kScreenCols, cells_.data());
}

void ScreenBackup::restore() {
  if (restored_) return;
  restored_ = true;
  RestoreRect(1, 1, lastRow_, kScreenCols, cells_.data());
}

void ScrollWindow(const WindowRect& area, int count, ScrollDirection direction, uint8_t fillAttr) {
  const int way = int(direction);
  // Without this test a value such as 8 would pass as a move up, since 8 % 4 is 0.
  if (way < int(ScrollDirection::InsideUp) || way > int(ScrollDirection::WholeRight)) return;
  const int inset = way < int(ScrollDirection::WholeUp) ? 1 : 0;
  const int top = area.top + inset, left = area.left + inset;
  const int bottom = area.bottom - inset, right = area.right - inset;
  const std::size_t bytes = CellBufferSize(top, left, bottom, right);
  if (bytes == 0) return;
  const int height = bottom - top + 1, width = right - left + 1;
  const int move = way % 4;  // up, down, left, right
  const bool vertical = move < 2;
  // Keeps height - n and width - n from going negative and wrapping in size_t. For a height of 7,
  // a count of 11 becomes 7 and nothing is kept.
  const int n = std::clamp(count, 0, vertical ? height : width);
  const std::unique_ptr<uint8_t[]> cells = AllocateCellsOrExit(bytes, kNoScrollMemory);
  uint8_t* const buffer = cells.get();
  SaveRect(top, left, bottom, right, buffer);

  const std::size_t rowBytes = std::size_t(width) * 2;
  if (vertical) {
    // Source and destination can overlap, hence memmove. With 7 rows of 19 cells and n = 2, 190
    // bytes move by 76.
    const std::size_t kept = std::size_t(height - n) * rowBytes, shift = std::size_t(n) * rowBytes;
    if (move == 0)
      std::memmove(buffer, buffer + shift, kept);
    else
      std::memmove(buffer + shift, buffer, kept);
  } else {
    const std::size_t kept = std::size_t(width - n) * 2, shift = std::size_t(n) * 2;
    for (int row = 0; row < height; ++row) {
      // Rows are shifted one at a time so that cells do not run into the next row.
      uint8_t* line = buffer + std::size_t(row) * rowBytes;
      if (move == 2)
        std::memmove(line, line + shift, kept);
      else
        std::memmove(line + shift, line, kept);
    }
  }
  RestoreRect(top, left, bottom, right, buffer);

  // The rows or columns left over still hold their old bytes in the buffer, so without a fill they
  // show as before.
  if (fillAttr == 0 || n == 0) return;
  switch (move) {
    case 0:
      FillRect(bottom - n + 1, left, bottom, right, ' ', fillAttr);
      break;
    case 1:
      FillRect(top, left, top + n - 1, right, ' ', fillAttr);
      break;
    case 2:
      FillRect(top, right - n + 1, bottom, right, ' ', fillAttr);
      break;
    case 3:
      FillRect(top, left, bottom, left + n - 1, ' ', fillAttr);
      break;
  }
}

}  // namespace screen
