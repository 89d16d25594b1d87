#pragma once
// Cell operations: characters and attributes written straight into the 25 x 80 cell grid.
// Rows and columns are 1-based; rectangles are top, left, bottom, right, inclusive. Cells
// outside the screen are skipped, so no call writes outside the grid whatever it is given.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace screen {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// Bytes of a cell buffer for the rectangle (two a cell, row after row, no padding); 0 for
// an empty rectangle.
std::size_t CellBufferSize(int top, int left, int bottom, int right);

void FillRect(int top, int left, int bottom, int right, uint8_t ch, uint8_t attr);
void PaintRect(int top, int left, int bottom, int right, uint8_t attr);
// The buffer holds CellBufferSize bytes; the parts of the rectangle off the screen keep
// their bytes in the buffer untouched (SaveRect) or are not written (RestoreRect).
void SaveRect(int top, int left, int bottom, int right, uint8_t* cells);
void RestoreRect(int top, int left, int bottom, int right, const uint8_t* cells);

// The frame of FillFrame and OpenWindow.
enum class FrameStyle { Double, Single, None };

// Border cells only, in attr: the double-line set for Double, else the single-line set.
void DrawBox(int top, int left, int bottom, int right, FrameStyle lines, uint8_t attr);

// Blanks the rectangle in fillAttr, then frames it in frameAttr unless style is None
// (frameAttr is then not read).
void FillFrame(int top, int left, int bottom, int right, uint8_t fillAttr, FrameStyle style,
               uint8_t frameAttr = 0);

// Writes the text (up to its first zero byte) from (row, col) rightwards, keeping the
// attributes; past column 80 it goes on at column 1 of the next row, and stops at the end
// of the screen.
void PutText(int row, int col, std::string_view text);
void PutTextCentred(int row, int centreCol, std::string_view text);

// Page-addressed operations: positions run on as display memory does (column 81 is column 1
// of the next row). The display has page 0 only: on another page nothing is written and
// every character reads as 0, as does a cell off the screen.
void PaintRun(int row, int col, int page, int fg, int bg, int count);
int ReadCharAt(int row, int col, int page);
void PutTextPage(int row, int col, int page, std::string_view text);

}  // namespace screen
