#pragma once
// The shell's small output services: text at a cell in a colour, the beep, timed pauses and
// the idle wait of its polling loops.
#include <cstdint>
#include <string_view>

namespace plandesk {

// Attributes of the shell's drawing (background * 16 + foreground, bit 7 blink).
constexpr uint8_t kTypedAttr = 0x0F;                // white on black: what the pilot types
constexpr uint8_t kDataAttr = 0x0E;                 // yellow on black: defaults and airport data
constexpr uint8_t kBoxAttr = 52;                    // the shell's boxes, fill and frame
constexpr uint8_t kHelpAttr = 95;                   // the help window
constexpr int kBadIdentFg = 15, kBadIdentBg = 12;   // white on red, blinking
constexpr int kLitButtonFg = 14, kLitButtonBg = 9;  // yellow on blue, blinking

// Writes the bytes as they are into the cells from (row, col) on, in attr, up to column 80;
// the cursor is left after the text. Texts from files and records go through here, so a
// control character in them is shown, never obeyed.
void writeAt(int row, int col, std::string_view text, uint8_t attr);

// The console's text colours, used by what the shell writes through the console.
void setTextColours(int foreground, int background);

// BEL to standard output.
void beep();

// One idle turn of a polling loop: waits a little for terminal input.
void idleWait();

}  // namespace plandesk
