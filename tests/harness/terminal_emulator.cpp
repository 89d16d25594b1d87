#include "tests/harness/terminal_emulator.h"

#include <vterm.h>

#include "platform/base/cp437.h"

namespace harness {

namespace {
int colourIndex(const VTermColor& c) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&c)) return c.indexed.idx;
  return -2;  // a direct RGB colour: the suite never sets one
}
}  // namespace

TerminalEmulator::TerminalEmulator(int rows, int cols) : rows_(rows), cols_(cols) {
  vt_ = vterm_new(rows, cols);
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks cb{};
    cb.settermprop = [](VTermProp prop, VTermValue* val, void* user) {
      return onSetTermProp(int(prop), val, user);
    };
    cb.bell = onBell;
    return cb;
  }();
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_output_set_callback(vt_, onOutput, this);
  vterm_screen_reset(screen_, 1);
}

TerminalEmulator::~TerminalEmulator() { vterm_free(vt_); }

void TerminalEmulator::feed(std::string_view bytes) {
  if (!bytes.empty()) vterm_input_write(vt_, bytes.data(), bytes.size());
  vterm_screen_flush_damage(screen_);
}

void TerminalEmulator::resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  vterm_set_size(vt_, rows, cols);
}

int TerminalEmulator::onSetTermProp(int prop, void* value, void* user) {
  auto* self = static_cast<TerminalEmulator*>(user);
  auto* v = static_cast<VTermValue*>(value);
  if (prop == VTERM_PROP_CURSORVISIBLE) self->cursorVisible_ = v->boolean != 0;
  if (prop == VTERM_PROP_MOUSE) self->mouseMode_ = v->number;
  return 1;
}

int TerminalEmulator::onBell(void* user) {
  ++static_cast<TerminalEmulator*>(user)->bells_;
  return 1;
}

void TerminalEmulator::onOutput(const char* bytes, size_t length, void* user) {
  auto* self = static_cast<TerminalEmulator*>(user);
  if (self->reply_) self->reply_(std::string_view(bytes, length));
}

ScreenCell TerminalEmulator::cell(int row, int col) const {
  ScreenCell out;
  VTermScreenCell c{};
  VTermPos pos{row - 1, col - 1};
  if (row < 1 || col < 1 || row > rows_ || col > cols_ || !vterm_screen_get_cell(screen_, pos, &c))
    return out;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && c.chars[i] != 0; ++i)
    platform::appendCodePointUtf8(out.text, char32_t(c.chars[i]));
  out.fg = colourIndex(c.fg);
  out.bg = colourIndex(c.bg);
  out.bold = c.attrs.bold;
  out.blink = c.attrs.blink;
  out.reverse = c.attrs.reverse;
  return out;
}

std::string TerminalEmulator::rowText(int row) const { return textAt(row, 1, cols_); }

std::string TerminalEmulator::textAt(int row, int col, int count) const {
  std::string s;
  for (int c = col; c < col + count && c <= cols_; ++c) {
    std::string t = cell(row, c).text;
    s += t.empty() ? std::string(" ") : t;
  }
  return s;
}

std::string TerminalEmulator::text() const {
  std::string s;
  for (int r = 1; r <= rows_; ++r) s += rowText(r) + "\n";
  return s;
}

bool TerminalEmulator::contains(std::string_view needle) const {
  for (int r = 1; r <= rows_; ++r)
    if (rowText(r).find(needle) != std::string::npos) return true;
  return false;
}

int TerminalEmulator::cursorRow() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row + 1;
}

int TerminalEmulator::cursorCol() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col + 1;
}

}  // namespace harness
