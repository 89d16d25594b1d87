#include "platform/display/console.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/cp437.h"
#include "platform/base/locale_check.h"
#include "platform/display/console_sink.h"
#include "platform/display/display.h"
#include "platform/display/last_words.h"
#include "platform/display/message_lines.h"
#include "platform/display/terminal_session.h"

namespace platform {

namespace {

struct Console {
  bool forced = false;
  bool inheritTried = false;
  int left = 1, top = 1, right = kCols, bottom = kRows;
  uint8_t attr = 0x07;
};
Console con;

Cell& cellAt(int row, int col) { return cells()[(row - 1) * kCols + (col - 1)]; }

// The cursor in screen coordinates, kept inside the window.
void cursor(int& row, int& col) {
  int r, c;
  getCursor(r, c);
  row = std::clamp(r + 1, con.top, con.bottom);
  col = std::clamp(c + 1, con.left, con.right);
}

void scrollUp() {
  for (int r = con.top; r < con.bottom; ++r)
    std::memmove(&cellAt(r, con.left), &cellAt(r + 1, con.left),
                 sizeof(Cell) * size_t(con.right - con.left + 1));
  for (int c = con.left; c <= con.right; ++c) cellAt(con.bottom, c) = Cell{' ', con.attr};
}

void writeCells(std::string_view text) {
  int row, col;
  cursor(row, col);
  auto newLine = [&] {
    col = con.left;
    if (++row > con.bottom) {
      scrollUp();
      row = con.bottom;
    }
  };
  for (char byte : text) {
    auto ch = uint8_t(byte);
    lastWords::add(ch);
    switch (ch) {
      case '\n':
        newLine();
        continue;
      case '\r':
        col = con.left;
        continue;
      case '\b':
        if (col > con.left) --col;
        continue;
      case '\a':
        session::bell();
        continue;
      case '\t': {
        int next = con.left + ((col - con.left) / 8 + 1) * 8;
        while (col < next && col <= con.right) cellAt(row, col++) = Cell{' ', con.attr};
        if (col > con.right) newLine();
        continue;
      }
      default:
        break;
    }
    cellAt(row, col) = Cell{ch, con.attr};
    if (++col > con.right) newLine();
  }
  setCursor(row - 1, col - 1);
}

void writePlain(std::string_view text, std::FILE* stream) {
  if (!localeIsUtf8()) {
    std::fwrite(text.data(), 1, text.size(), stream);
    return;
  }
  std::string out;
  for (char byte : text) {
    if (uint8_t(byte) < 0x80)
      out += byte;
    else
      appendUtf8(out, uint8_t(byte));
  }
  std::fwrite(out.data(), 1, out.size(), stream);
}

}  // namespace

void consoleUseDisplay(bool on) { con.forced = on; }

bool consoleOnDisplay() {
  if (con.forced || session::active()) return true;
  // A program started by one on the display writes into that display.
  if (!con.inheritTried) {
    con.inheritTried = true;
    if (session::attach(true)) return true;
  }
  return false;
}

void consoleAbsorb(std::string_view bytes) { writeCells(bytes); }

void consoleWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kCols || bottom > kRows || left > right || top > bottom)
    return;
  con.left = left;
  con.top = top;
  con.right = right;
  con.bottom = bottom;
  setCursor(top - 1, left - 1);
}

void consoleGotoXY(int col, int row) {
  if (col < 1 || row < 1 || col > con.right - con.left + 1 || row > con.bottom - con.top + 1)
    return;
  setCursor(con.top + row - 2, con.left + col - 2);
}

int consoleWhereX() {
  int row, col;
  cursor(row, col);
  return col - con.left + 1;
}

int consoleWhereY() {
  int row, col;
  cursor(row, col);
  return row - con.top + 1;
}

void consoleTextAttr(uint8_t attr) { con.attr = attr; }
uint8_t consoleTextAttrNow() { return con.attr; }
void consoleTextColor(int colour) { con.attr = uint8_t((con.attr & 0x70) | (colour & 0x8f)); }
void consoleTextBackground(int colour) {
  con.attr = uint8_t((con.attr & 0x8f) | ((colour & 7) << 4));
}

void consoleClearScreen() {
  if (!consoleOnDisplay()) return;
  for (int r = con.top; r <= con.bottom; ++r)
    for (int c = con.left; c <= con.right; ++c) cellAt(r, c) = Cell{' ', con.attr};
  setCursor(con.top - 1, con.left - 1);
  present();
}

void consoleClearToEol() {
  if (!consoleOnDisplay()) return;
  int row, col;
  cursor(row, col);
  for (int c = col; c <= con.right; ++c) cellAt(row, c) = Cell{' ', con.attr};
  present();
}

void consoleWrite(std::string_view text) {
  if (!consoleOnDisplay()) {
    writePlain(text, stdout);
    return;
  }
  writeCells(text);
  present();
}

void consolePutChar(char ch) { consoleWrite(std::string_view(&ch, 1)); }

int consolePrintf(const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (n < 0) {
    va_end(again);
    return n;
  }
  if (size_t(n) < sizeof small) {
    va_end(again);
    consoleWrite(std::string_view(small, size_t(n)));
    return n;
  }
  std::string big(size_t(n) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), format, again);
  va_end(again);
  consoleWrite(std::string_view(big.data(), size_t(n)));
  return n;
}

int consoleReadLine(char* buffer, int maxLength) {
  if (buffer == nullptr || maxLength < 0) return -1;
  int count = 0;
  if (!consoleOnDisplay()) {
    std::fflush(stdout);
    int c;
    while ((c = std::getchar()) != EOF && c != '\n')
      if (count < maxLength) buffer[count++] = char(c);
    if (count > 0 && buffer[count - 1] == '\r') --count;
    buffer[count] = '\0';
    return c == EOF && count == 0 ? -1 : count;
  }
  for (;;) {
    uint16_t word = readKeyWord();
    auto ch = uint8_t(word & 0xff);
    if (ch == '\r') break;
    if (ch == '\b') {
      if (count > 0) {
        --count;
        consoleWrite("\b \b");
      }
    } else if (ch == 27) {
      for (; count > 0; --count) consoleWrite("\b \b");
    } else if (ch >= 32) {
      if (count < maxLength) {
        buffer[count++] = char(ch);
        consolePutChar(char(ch));
      } else {
        consoleWrite("\a");
      }
    }
  }
  consoleWrite("\n");
  buffer[count] = '\0';
  return count;
}

void messageAt(int row, int col, std::string_view text) {
  if (!consoleOnDisplay() || row < 1 || row > kRows || col < 1 || col > kCols) {
    std::fflush(stdout);
    writePlain(text, stderr);
    std::fputc('\n', stderr);
    return;
  }
  lastWords::line(text);
  // Only the status line goes on upward; elsewhere the rows above belong to what is shown.
  const int width = kCols - col + 1;
  const std::vector<std::string> lines = row == kRows
                                             ? messageLines(text, width, row)
                                             : std::vector{std::string(text.substr(0, width))};
  int r = row - static_cast<int>(lines.size()) + 1;
  int c = col;
  for (const std::string& line : lines) {
    c = col;
    for (char byte : line) cellAt(r, c++) = Cell{uint8_t(byte), con.attr};
    ++r;
  }
  setCursor(row - 1, std::min(c, kCols) - 1);
  present();
}

}  // namespace platform

namespace platform {

void consoleResetState() {
  con = Console{};
  lastWords::clear();
}

}  // namespace platform
