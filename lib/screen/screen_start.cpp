/*
 * Brackets a program's use of the screen: ScreenInit stores the cursor and opens a full-screen
 * window, ScreenExit closes it and puts the cursor back. Whether that window is open decides if
 * either call acts, so the exit handler does nothing after an explicit ScreenExit.
 */
#include "screen/screen_start.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/display/display.h"
#include "screen/cursor.h"
#include "screen/library_state.h"
#include "screen/video.h"
#include "screen/window.h"

namespace screen {

namespace {
void screenExitAtExit() { ScreenExit(); }
}  // namespace

void ScreenInit() {
  ScreenStart& s = libraryState().start;
  if (s.fullScreen.isOpen()) return;  // once a program: a second call would lose the screen found
  VideoInit();
  // Must come before HideCursor, or the hidden shape would be the one stored and given back.
  GetCursorState(s.row, s.col, s.startLine, s.endLine);
  HideCursor();
  s.fullScreen = OpenWindow(1, 1, 25, 80, WindowDraw::Blank, 7, FrameStyle::None);
  // The flag outlives ScreenExit, so a later ScreenInit does not register the handler twice.
  if (!s.exitRegistered) {
    s.exitRegistered = true;
    std::atexit(screenExitAtExit);
  }
}

void ScreenExit() {
  ScreenStart& s = libraryState().start;
  if (!s.fullScreen.isOpen()) return;
  s.fullScreen.close();
  SetCursorPos(s.row, s.col);
  SetCursorShape(s.startLine, s.endLine);
}

void RequireTerminal(const char* program) {
  if (platform::displayTerminalAvailable()) return;
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    const char* term = std::getenv("TERM");
    std::fprintf(stderr,
                 "%s: this terminal (TERM=%s) cannot position its cursor to show the screen\n",
                 program, term != nullptr ? term : "");
  } else {
    std::fprintf(stderr, "%s: needs a terminal to show its screen\n", program);
  }
  std::exit(255);
}

}  // namespace screen
