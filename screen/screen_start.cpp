#include "screen/screen_start.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/display/display.h"
#include "screen/cursor.h"
#include "screen/library_state.h"
#include "screen/video.h"
#include "screen/window.h"

namespace {
void screenExitAtExit() { ScreenExit(); }
}  // namespace

void ScreenInit() {
  ScreenStart& s = libraryState().start;
  if (s.fullScreen) return;  // once a program: a second call would lose the screen found
  VideoInit();
  GetCursorState(s.row, s.col, s.startLine, s.endLine);
  HideCursor();
  s.fullScreen = OpenWindow(1, 1, 25, 80, 1, 7, 2);
  if (!s.exitRegistered) {
    s.exitRegistered = true;
    std::atexit(screenExitAtExit);
  }
}

void ScreenExit() {
  ScreenStart& s = libraryState().start;
  if (!s.fullScreen) return;
  s.fullScreen = CloseWindow(s.fullScreen);
  SetCursorPos(s.row, s.col);
  SetCursorShape(s.startLine, s.endLine);
}

void RequireTerminal(const char* program) {
  if (platform::displayTerminalAvailable()) return;
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    const char* term = std::getenv("TERM");
    std::fprintf(stderr, "%s: this terminal (TERM=%s) cannot position its cursor to show the screen\n",
                 program, term != nullptr ? term : "");
  } else {
    std::fprintf(stderr, "%s: needs a terminal to show its screen\n", program);
  }
  std::exit(255);
}
