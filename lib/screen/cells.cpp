#include "screen/cells.h"

#include <algorithm>
#include <cstring>

#include "platform/display/display.h"

namespace screen {

namespace {

constexpr int kScreenCells = kScreenRows * kScreenCols;

// Cell (row, col) of the grid, both 1-based and on the screen.
platform::Cell& cellAt(int row, int col) {
  return platform::cells()[(row - 1) * kScreenCols + (col - 1)];
}

// The part of a rectangle that lies on the screen, and where it starts in the caller's
// cell buffer.
struct Clip {
  bool empty;
  int top, left, bottom, right;
  std::size_t bufferWidth;  // cells of one buffer row (the whole rectangle's width)
  std::size_t firstOffset;  // cell index in the buffer of (top, left) of the clipped part
};

Clip clipRect(int top, int left, int bottom, int right) {
  Clip c{};
  c.empty = true;
  if (top > bottom || left > right) return c;
  c.top = std::max(top, 1);
  c.left = std::max(left, 1);
  c.bottom = std::min(bottom, kScreenRows);
  c.right = std::min(right, kScreenCols);
  if (c.top > c.bottom || c.left > c.right) return c;
  c.empty = false;
  c.bufferWidth = std::size_t(int64_t(right) - left + 1);
  c.firstOffset =
      std::size_t(int64_t(c.top) - top) * c.bufferWidth + std::size_t(int64_t(c.left) - left);
  return c;
}

// Writes cells at linear positions from (row, col) on, as display memory is laid out:
// column 81 is column 1 of the next row. Positions off either end of the screen are skipped.
template <typename Write>
void forRun(int row, int col, int64_t count, Write write) {
  const int64_t start = (int64_t(row) - 1) * kScreenCols + (int64_t(col) - 1);
  const int64_t first = std::max<int64_t>(0, -start);
  const int64_t last = std::min<int64_t>(count, kScreenCells - start);
  for (int64_t i = first; i < last; ++i) write(platform::cells()[start + i], i);
}

std::string_view upToZero(std::string_view text) {
  return text.substr(0, std::min(text.find('\0'), text.size()));
}

}  // namespace

std::size_t CellBufferSize(int top, int left, int bottom, int right) {
  if (top > bottom || left > right) return 0;
  return std::size_t(int64_t(bottom) - top + 1) * std::size_t(int64_t(right) - left + 1) * 2;
}

void FillRect(int top, int left, int bottom, int right, uint8_t ch, uint8_t attr) {
  const Clip c = clipRect(top, left, bottom, right);
  if (c.empty) return;
  for (int row = c.top; row <= c.bottom; ++row) {
    std::fill_n(&cellAt(row, c.left), c.right - c.left + 1, platform::Cell{ch, attr});
  }
}

void PaintRect(int top, int left, int bottom, int right, uint8_t attr) {
  const Clip c = clipRect(top, left, bottom, right);
  if (c.empty) return;
  for (int row = c.top; row <= c.bottom; ++row) {
    platform::Cell* cell = &cellAt(row, c.left);
    for (int col = c.left; col <= c.right; ++col, ++cell) cell->attr = attr;
  }
}

void SaveRect(int top, int left, int bottom, int right, uint8_t* cells) {
  static_assert(sizeof(platform::Cell) == 2, "a cell is character then attribute");
  const Clip c = clipRect(top, left, bottom, right);
  if (c.empty) return;
  uint8_t* out = cells + c.firstOffset * 2;
  const std::size_t rowBytes = std::size_t(c.right - c.left + 1) * 2;
  if (left == 1 && right == kScreenCols) {  // whole rows: one block, 4000 bytes for the screen
    std::memcpy(out, &cellAt(c.top, 1), rowBytes * std::size_t(c.bottom - c.top + 1));
    return;
  }
  for (int row = c.top; row <= c.bottom; ++row, out += c.bufferWidth * 2) {
    std::memcpy(out, &cellAt(row, c.left), rowBytes);
  }
}

void RestoreRect(int top, int left, int bottom, int right, const uint8_t* cells) {
  const Clip c = clipRect(top, left, bottom, right);
  if (c.empty) return;
  const uint8_t* in = cells + c.firstOffset * 2;
  const std::size_t rowBytes = std::size_t(c.right - c.left + 1) * 2;
  if (left == 1 && right == kScreenCols) {
    std::memcpy(&cellAt(c.top, 1), in, rowBytes * std::size_t(c.bottom - c.top + 1));
    return;
  }
  for (int row = c.top; row <= c.bottom; ++row, in += c.bufferWidth * 2) {
    std::memcpy(&cellAt(row, c.left), in, rowBytes);
  }
}

void DrawBox(int top, int left, int bottom, int right, FrameStyle lines, uint8_t attr) {
  struct Glyphs {
    uint8_t topLeft, horizontal, topRight, vertical, bottomLeft, bottomRight;
  };
  static constexpr Glyphs kDouble{201, 205, 187, 186, 200, 188};
  static constexpr Glyphs kSingle{218, 196, 191, 179, 192, 217};
  const Glyphs& g = lines == FrameStyle::Double ? kDouble : kSingle;
  // Off the screen nothing is drawn; on it, the neighbours of each edge are in int range.
  if (clipRect(top, left, bottom, right).empty) return;
  FillRect(top, left, top, left, g.topLeft, attr);
  FillRect(top, left + 1, top, right - 1, g.horizontal, attr);
  FillRect(top, right, top, right, g.topRight, attr);
  FillRect(top + 1, left, bottom - 1, left, g.vertical, attr);
  FillRect(top + 1, right, bottom - 1, right, g.vertical, attr);
  FillRect(bottom, left, bottom, left, g.bottomLeft, attr);
  FillRect(bottom, left + 1, bottom, right - 1, g.horizontal, attr);
  FillRect(bottom, right, bottom, right, g.bottomRight, attr);
}

void FillFrame(int top, int left, int bottom, int right, uint8_t fillAttr, FrameStyle style,
               uint8_t frameAttr) {
  FillRect(top, left, bottom, right, ' ', fillAttr);
  if (style != FrameStyle::None) DrawBox(top, left, bottom, right, style, frameAttr);
}

void PutText(int row, int col, std::string_view text) {
  text = upToZero(text);
  forRun(row, col, int64_t(text.size()),
         [&](platform::Cell& cell, int64_t i) { cell.ch = uint8_t(text[std::size_t(i)]); });
}

void PutTextCentred(int row, int centreCol, std::string_view text) {
  const int64_t length = int64_t(upToZero(text).size());
  PutText(row, int(std::max<int64_t>(int64_t(centreCol) - length / 2, INT32_MIN)), text);
}

void PaintRun(int row, int col, int page, int fg, int bg, int count) {
  if (page != 0) return;
  // ((bg * 16) AND 240) + fg, kept to the byte it ends up in.
  const uint8_t attr = uint8_t(((bg & 15) << 4) + (fg & 0xFF));
  forRun(row, col, count, [&](platform::Cell& cell, int64_t) { cell.attr = attr; });
}

int ReadCharAt(int row, int col, int page) {
  int ch = 0;
  if (page == 0) forRun(row, col, 1, [&](platform::Cell& cell, int64_t) { ch = cell.ch; });
  return ch;
}

void PutTextPage(int row, int col, int page, std::string_view text) {
  if (page == 0) PutText(row, col, text);
}

}  // namespace screen
