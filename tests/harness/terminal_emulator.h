#pragma once
// A real terminal emulator (libvterm) fed with what a program wrote to its terminal: what
// the user would see, cell by cell. Rows and columns are 1-based.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

namespace harness {

struct ScreenCell {
  std::string text;      // the glyph as UTF-8 ("" for an empty cell)
  int fg = -1, bg = -1;  // palette index, -1 for the terminal's default colour
  bool bold = false, blink = false, reverse = false;
};

class TerminalEmulator {
 public:
  TerminalEmulator(int rows = 25, int cols = 80);
  ~TerminalEmulator();
  TerminalEmulator(const TerminalEmulator&) = delete;
  TerminalEmulator& operator=(const TerminalEmulator&) = delete;

  void feed(std::string_view bytes);
  // Replies of the terminal (to status queries) go here.
  void onReply(std::function<void(std::string_view)> sink) { reply_ = std::move(sink); }
  void resize(int rows, int cols);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  ScreenCell cell(int row, int col) const;
  // The row's glyphs (empty cells as blanks), trailing blanks kept.
  std::string rowText(int row) const;
  std::string textAt(int row, int col, int count) const;  // count cells from (row, col)
  // Every row, each followed by a line end.
  std::string text() const;
  bool contains(std::string_view text) const;

  int cursorRow() const;
  int cursorCol() const;
  bool cursorVisible() const { return cursorVisible_; }
  // 0 off; else the xterm mouse mode (1 click, 2 drag, 3 motion) the program switched on.
  int mouseMode() const { return mouseMode_; }
  int bells() const { return bells_; }

 private:
  static int onSetTermProp(int prop, void* value, void* user);
  static int onBell(void* user);
  static void onOutput(const char* bytes, size_t length, void* user);

  VTerm* vt_;
  VTermScreen* screen_;
  int rows_, cols_;
  bool cursorVisible_ = true;
  int mouseMode_ = 0;
  int bells_ = 0;
  std::function<void(std::string_view)> reply_;
};

}  // namespace harness
