#include "tests/harness/term_keys.h"

#include "platform/base/pc_keys.h"
#include "platform/display/terminfo/terminfo.h"

namespace harness {

namespace {
struct KeyInfo {
  uint16_t word;
  const char* xterm;  // what xterm sends in keypad-transmit mode
};

const KeyInfo kKeys[] = {
    {platform::key::kEnter, "\r"},
    {platform::key::kTab, "\t"},
    {platform::key::kShiftTab, "\x1b[Z"},
    {platform::key::kBackspace, "\x7f"},
    {platform::key::kEsc, "\x1b"},
    {platform::key::kSpace, " "},
    {platform::key::f(1), "\x1bOP"},
    {platform::key::f(2), "\x1bOQ"},
    {platform::key::f(3), "\x1bOR"},
    {platform::key::f(4), "\x1bOS"},
    {platform::key::f(5), "\x1b[15~"},
    {platform::key::f(6), "\x1b[17~"},
    {platform::key::f(7), "\x1b[18~"},
    {platform::key::f(8), "\x1b[19~"},
    {platform::key::f(9), "\x1b[20~"},
    {platform::key::f(10), "\x1b[21~"},
    {platform::key::kUp, "\x1bOA"},
    {platform::key::kDown, "\x1bOB"},
    {platform::key::kLeft, "\x1bOD"},
    {platform::key::kRight, "\x1bOC"},
    {platform::key::kHome, "\x1bOH"},
    {platform::key::kEnd, "\x1bOF"},
    {platform::key::kPgUp, "\x1b[5~"},
    {platform::key::kPgDn, "\x1b[6~"},
    {platform::key::kIns, "\x1b[2~"},
    {platform::key::kDel, "\x1b[3~"},
    {platform::key::kShiftUp, "\x1b[1;2A"},
    {platform::key::kShiftDown, "\x1b[1;2B"},
    {platform::key::kShiftLeft, "\x1b[1;2D"},
    {platform::key::kShiftRight, "\x1b[1;2C"},
};

std::string sgrMouse(int row, int col, int button, char final) {
  int code = button == 1 ? 2 : button == 2 ? 1 : 0;  // xterm numbers right as 2
  return "\x1b[<" + std::to_string(code) + ";" + std::to_string(col) + ";" + std::to_string(row) +
         final;
}
}  // namespace

uint16_t keyWord(Key key) { return kKeys[int(key)].word; }

TermKeys::TermKeys(const std::string& term) : term_(term) {
  platform::TermCaps caps = platform::loadTermCaps(term.c_str());
  for (int i = 0; i <= int(Key::ShiftRight); ++i) {
    table_[i] = kKeys[i].xterm;
    // Enter, Tab, Esc and the space are the same everywhere; the rest as terminfo says.
    if (i <= int(Key::Space) && i != int(Key::ShiftTab) && i != int(Key::Backspace)) continue;
    for (const auto& [bytes, word] : caps.keys)
      if (word == kKeys[i].word) {
        table_[i] = bytes;
        break;
      }
  }
}

std::string TermKeys::bytes(Key key) const { return table_[int(key)]; }

std::string TermKeys::mousePress(int row, int col, int button) {
  return sgrMouse(row, col, button, 'M');
}
std::string TermKeys::mouseRelease(int row, int col, int button) {
  return sgrMouse(row, col, button, 'm');
}
std::string TermKeys::click(int row, int col, int button) {
  return mousePress(row, col, button) + mouseRelease(row, col, button);
}

}  // namespace harness
