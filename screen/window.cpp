#include "screen/window.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "screen/cells.h"
#include "screen/library_state.h"
#include "screen/memory.h"

namespace {

constexpr const char* kNoWindowMemory = "Not enough memory to open window\n";
constexpr const char* kNoScrollMemory = "Not enough memory to allocate scroll buffer\n";

int16_t toField(int v) { return int16_t(std::clamp(v, int(INT16_MIN), int(INT16_MAX))); }

}  // namespace

TextWindow* OpenWindow(int top, int left, int bottom, int right, int draw, uint8_t fillAttr,
                       int style, uint8_t frameAttr) {
  TextWindow* window = libraryState().failAllocations ? nullptr : new (std::nothrow) TextWindow{};
  if (!window) ExitOutOfMemory(kNoWindowMemory);
  window->top = toField(top);
  window->left = toField(left);
  window->bottom = toField(bottom);
  window->right = toField(right);
  const std::size_t bytes =
      CellBufferSize(window->top, window->left, window->bottom, window->right);
  window->cells = AllocateCellsOrExit(bytes, kNoWindowMemory);
  SaveRect(window->top, window->left, window->bottom, window->right, window->cells);
  if (draw) FillFrame(window->top, window->left, window->bottom, window->right, fillAttr, style,
                      frameAttr);
  return window;
}

TextWindow* CloseWindow(TextWindow* window) {
  if (!window) return nullptr;
  RestoreRect(window->top, window->left, window->bottom, window->right, window->cells);
  delete[] window->cells;
  delete window;
  return nullptr;
}

void ScrollWindow(const TextWindow* window, int count, int direction, uint8_t fillAttr) {
  if (!window || direction < 0 || direction > 7) return;
  const int inset = direction < 4 ? 1 : 0;
  const int top = window->top + inset, left = window->left + inset;
  const int bottom = window->bottom - inset, right = window->right - inset;
  const std::size_t bytes = CellBufferSize(top, left, bottom, right);
  if (bytes == 0) return;
  const int height = bottom - top + 1, width = right - left + 1;
  const int move = direction % 4;
  const bool vertical = move < 2;
  const int n = std::clamp(count, 0, vertical ? height : width);
  uint8_t* buffer = AllocateCellsOrExit(bytes, kNoScrollMemory);
  SaveRect(top, left, bottom, right, buffer);

  const std::size_t rowBytes = std::size_t(width) * 2;
  if (vertical) {
    const std::size_t kept = std::size_t(height - n) * rowBytes, shift = std::size_t(n) * rowBytes;
    if (move == 0) std::memmove(buffer, buffer + shift, kept);
    else std::memmove(buffer + shift, buffer, kept);
  } else {
    const std::size_t kept = std::size_t(width - n) * 2, shift = std::size_t(n) * 2;
    for (int row = 0; row < height; ++row) {
      uint8_t* line = buffer + std::size_t(row) * rowBytes;
      if (move == 2) std::memmove(line, line + shift, kept);
      else std::memmove(line + shift, line, kept);
    }
  }
  RestoreRect(top, left, bottom, right, buffer);
  delete[] buffer;

  if (fillAttr == 0 || n == 0) return;
  switch (move) {
    case 0: FillRect(bottom - n + 1, left, bottom, right, ' ', fillAttr); break;
    case 1: FillRect(top, left, top + n - 1, right, ' ', fillAttr); break;
    case 2: FillRect(top, right - n + 1, bottom, right, ' ', fillAttr); break;
    case 3: FillRect(top, left, bottom, left + n - 1, ' ', fillAttr); break;
  }
}
