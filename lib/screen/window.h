#pragma once
// Pop-up windows that keep the cells they cover and give them back when closed, the backup
// of the screen's rows around a command, and the scrolling of a window's contents. There is
// no stack of windows: overlapping windows are closed in the reverse order of opening.
#include <array>
#include <cstdint>
#include <memory>

#include "screen/cells.h"

namespace screen {

// A rectangle of the screen, inclusive.
struct WindowRect {
  int16_t top, left, bottom, right;
};

enum class WindowDraw {
  SaveOnly,  // the cells stay as they are
  Blank,     // filled with blanks in fillAttr and framed in style
};

// A window's saved cells, put back when it is closed or goes out of scope. A default
// window, or one moved from, is not open.
class Window {
 public:
  Window() = default;
  Window(Window&& other) noexcept;
  // Closes the window it holds, then takes the other's.
  Window& operator=(Window&& other) noexcept;
  ~Window() { close(); }

  bool isOpen() const { return cells_ != nullptr; }
  const WindowRect& rect() const { return rect_; }

  // Puts the saved cells back; a window not open does nothing.
  void close();
  // Forgets the saved cells without putting them back.
  void discard();

 private:
  friend Window OpenWindow(int, int, int, int, WindowDraw, uint8_t, FrameStyle, uint8_t);
  WindowRect rect_{};
  std::unique_ptr<uint8_t[]> cells_;
};

// Saves the rectangle (each side kept to 16 bits) and draws it as draw says. Never moves
// the cursor. Without memory: "Not enough memory to open window" and exit status 1.
Window OpenWindow(int top, int left, int bottom, int right, WindowDraw draw, uint8_t fillAttr = 0,
                  FrameStyle style = FrameStyle::None, uint8_t frameAttr = 0);

// Rows 1 to lastRow of the screen (all of them by default), saved when the backup is made and
// put back once: by restore(), or when the backup goes out of scope. Every backup holds its
// own cells, so backups nest, and making one needs no memory and cannot fail.
class ScreenBackup {
 public:
  explicit ScreenBackup(int lastRow = kScreenRows);
  ~ScreenBackup() { restore(); }
  ScreenBackup(const ScreenBackup&) = delete;
  ScreenBackup& operator=(const ScreenBackup&) = delete;

  // Puts the rows back now, for a command that shows something over the screen it gives
  // back; afterwards neither a call nor the end of the scope puts them back again.
  void restore();

 private:
  int lastRow_;
  bool restored_ = false;
  std::array<uint8_t, std::size_t(kScreenRows) * kScreenCols * 2> cells_;
};

// What ScrollWindow moves, and which way.
enum class ScrollDirection {
  InsideUp,
  InsideDown,
  InsideLeft,
  InsideRight,  // inside the frame
  WholeUp,
  WholeDown,
  WholeLeft,
  WholeRight,  // the whole rectangle
};

// Moves the contents of the rectangle by count rows or columns. With fillAttr != 0 the rows
// or columns left over are blanked in fillAttr; with 0 they keep what they showed. Without
// memory: "Not enough memory to allocate scroll buffer" and exit status 1.
void ScrollWindow(const WindowRect& area, int count, ScrollDirection direction, uint8_t fillAttr);

}  // namespace screen
