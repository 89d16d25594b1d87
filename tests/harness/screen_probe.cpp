// screen-probe: a small program on the display platform for the end-to-end tests of the
// platform and the harness. It draws a frame, shows the keyboard word of every key and the
// mouse driver's state, and starts itself as a child that draws into the same screen.
//
// Keys: c start the child; r start it with its standard output sent to "child.out"; p print
// a line on standard output; h/s hide/show the cursor; b ring the bell; a abort (a fatal
// error); q, Esc or Alt-X end.
// As a child (--child) it draws its box, prints "child printed" on standard output, shows
// the first key it reads and ends with status 5.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/base/pc_keys.h"
#include "platform/display/console.h"
#include "platform/display/display.h"
#include "platform/display/terminfo/terminfo.h"

extern char** environ;

namespace {

using platform::Cell;

void put(int row, int col, const std::string& text, uint8_t attr) {
  Cell* cells = platform::cells();
  for (size_t i = 0; i < text.size() && col + int(i) <= platform::kCols; ++i)
    cells[(row - 1) * platform::kCols + col - 1 + int(i)] = Cell{uint8_t(text[i]), attr};
}

void frame(int top, int left, int bottom, int right, bool single, uint8_t attr) {
  const uint8_t tl = single ? 218 : 201, h = single ? 196 : 205, tr = single ? 191 : 187,
                v = single ? 179 : 186, bl = single ? 192 : 200, br = single ? 217 : 188;
  Cell* cells = platform::cells();
  auto at = [&](int r, int c) -> Cell& { return cells[(r - 1) * platform::kCols + c - 1]; };
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) {
      uint8_t ch = ' ';
      if (r == top)
        ch = c == left ? tl : c == right ? tr : h;
      else if (r == bottom)
        ch = c == left ? bl : c == right ? br : h;
      else if (c == left || c == right)
        ch = v;
      at(r, c) = Cell{ch, attr};
    }
}

std::string hex(uint16_t w) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%04X", w);
  return buf;
}

void logKey(uint16_t w) {
  if (std::FILE* f = std::fopen("keys.log", "a")) {
    std::fprintf(f, "%s\n", hex(w).c_str());
    std::fclose(f);
  }
}

int runChild() {
  platform::displayAttach();
  frame(12, 10, 16, 50, true, 0x4F);
  put(14, 12, "child was here", 0x4F);
  std::printf("child printed\n");
  uint16_t w = platform::readKeyWord();
  logKey(w);
  put(15, 12, "child key " + hex(w), 0x4F);
  platform::present();
  return 5;
}

int startChild(const char* self, const char* output) {
  pid_t pid;
  char* argv[] = {const_cast<char*>("screen-probe"), const_cast<char*>("--child"), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output)
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
  int rc = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int st = 0;
  while (waitpid(pid, &st, 0) < 0) {
  }
  return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

void showMouse() {
  const platform::MouseState& m = platform::mouse();
  char buf[128];
  std::snprintf(buf, sizeof buf, "mouse %3d %3d buttons %d presses %d at %d,%d releases %d   ", m.x,
                m.y, m.buttons, m.log[0].presses, m.log[0].pressX, m.log[0].pressY,
                m.log[0].releases);
  put(6, 3, buf, 0x1F);
}

}  // namespace

int main(int argc, char** argv) {
  // SCREEN_PROBE_ALTERNATE in the environment: drawn as a full-screen program is (its child,
  // inheriting the variable, asks so too).
  platform::useTerminfo(std::getenv("SCREEN_PROBE_ALTERNATE") ? platform::ScreenMode::alternate
                                                              : platform::ScreenMode::current);
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return runChild();
  std::string self = "/proc/self/exe";
  if (std::FILE* f = std::fopen("probe.pid", "w")) {
    std::fprintf(f, "%d\n", int(getpid()));
    std::fclose(f);
  }

  platform::displayAttach();
  for (int r = 1; r <= platform::kRows; ++r) put(r, 1, std::string(platform::kCols, ' '), 0x07);
  frame(1, 1, 10, 60, false, 0x1E);
  put(1, 4, " screen-probe ", 0x1E);
  put(3, 3, "key none", 0x1F);
  showMouse();
  platform::setCursor(8, 3);

  for (;;) {
    while (!platform::keyWaiting()) {
      showMouse();
      usleep(10000);
    }
    uint16_t w = platform::readKeyWord();
    logKey(w);
    put(3, 3, "key " + hex(w) + "  ", 0x1F);
    uint8_t ch = uint8_t(w & 0xff);
    if (w == platform::key::kEsc || w == platform::key::alt('x') || ch == 'q') break;
    switch (ch) {
      case 'c':
      case 'r': {
        int status = startChild(self.c_str(), ch == 'r' ? "child.out" : nullptr);
        put(4, 3, "child status " + std::to_string(status) + "  ", 0x1F);
        break;
      }
      case 'p':
        std::printf("printed on stdout\n");
        break;
      case 'h':
        platform::setCursorShape(32, 0);
        break;
      case 's':
        platform::setCursorShape(6, 7);
        break;
      case 'b':
        platform::consoleWrite("\a");
        break;
      case 'a':
        std::abort();
      default:
        break;
    }
  }
  platform::present();
  return 0;
}
