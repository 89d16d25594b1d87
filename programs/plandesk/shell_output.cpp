/*
 * Puts the shell's text into screen cells and sends its colours and beep to the console.
 */
#include "plandesk/shell_output.h"

#include "platform/display/console.h"
#include "platform/display/display.h"
#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/keys.h"

using screen::kScreenCols, screen::SetCursorPos, screen::PutCharAttr, screen::IdleWait;

namespace plandesk {

namespace {
constexpr int kIdleWaitMs = 10;
}

void writeAt(int row, int col, std::string_view text, uint8_t attr) {
  int c = col;
  for (char byte : text) {
    if (c > kScreenCols) break;
    PutCharAttr(row, c++, static_cast<uint8_t>(byte), attr);
  }
  SetCursorPos(row, c);
}

void setTextColours(int foreground, int background) {
  // Bit 7 of the foreground passes through as blink, and the background keeps three bits: 143 on
  // 12 gives 207.
  platform::consoleTextAttr(static_cast<uint8_t>((background & 7) << 4 | (foreground & 0x8f)));
}

void beep() { platform::consoleWrite("\a"); }

void idleWait() { IdleWait(kIdleWaitMs); }

}  // namespace plandesk
