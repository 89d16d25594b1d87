// sixel-probe: the terminal target driven by keys, for the tests on a pseudo-terminal and
// in xterm. It writes a text screen, then: d shows the next frame, s shows the same frame
// again, h hides the picture, u shows it again, m logs the mouse state, q ends. Every key
// it reads is logged to "keys.log" (the word in hex, with the mouse for m) once handled.
// Once the target is open it writes "probe.ready" with the terminal's X window (WINDOWID,
// when an X terminal runs it). When the target cannot open it writes the error to
// "probe.err" and ends with status 3.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display/display.h"
#include "platform/display/terminfo/terminfo.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/terminal/terminal_target.h"
#include "platform/graphics/tests/probe_frame.h"

namespace {

void put(int row, int col, const std::string& text, uint8_t attr) {
  platform::Cell* cells = platform::cells();
  for (size_t i = 0; i < text.size() && col + int(i) < platform::kCols; ++i)
    cells[row * platform::kCols + col + int(i)] = platform::Cell{uint8_t(text[i]), attr};
}

void log(uint16_t word, const std::string& extra) {
  if (std::FILE* f = std::fopen("keys.log", "a")) {
    std::fprintf(f, "%04X%s\n", word, extra.c_str());
    std::fclose(f);
  }
}

}  // namespace

int main() {
  platform::useTerminfo();
  platform::displayAttach();
  for (int r = 0; r < platform::kRows; ++r)
    put(r, 0, "row " + std::to_string(r) + " of the text screen", uint8_t(0x17 + r % 7));
  put(2, 40, "\xc9\xcd\xcd\xbb", 0x4e);
  platform::setCursor(5, 10);
  platform::present();

  auto target = platform::graphics::makeTerminalTarget();
  std::string error;
  if (!target->open(error)) {
    if (std::FILE* f = std::fopen("probe.err", "w")) {
      std::fprintf(f, "%s\n", error.c_str());
      std::fclose(f);
    }
    return 3;
  }
  if (std::FILE* f = std::fopen("probe.ready", "w")) {
    const char* window = std::getenv("WINDOWID");
    std::fprintf(f, "%s\n", window ? window : "");
    std::fclose(f);
  }
  platform::MouseState& m = platform::mouse();
  m.minX = 0;
  m.maxX = platform::graphics::kWidth - 1;
  m.minY = 0;
  m.maxY = platform::graphics::kHeight - 1;
  int n = 0;
  std::vector<uint8_t> frame = platform::graphics::probeFrame(n);
  for (;;) {
    uint16_t word = platform::readKeyWord();
    char ch = char(word & 0xff);
    std::string extra;
    if (ch == 'd') {
      frame = platform::graphics::probeFrame(++n);
      target->show(frame);
    } else if (ch == 's') {
      target->show(frame);
    } else if (ch == 'h') {
      target->hide();
    } else if (ch == 'u') {
      target->unhide();
    } else if (ch == 'm') {
      char buf[96];
      std::snprintf(buf, sizeof buf, " x=%d y=%d buttons=%d presses=%d at %d,%d", m.x, m.y,
                    m.buttons, m.log[0].presses, m.log[0].pressX, m.log[0].pressY);
      extra = buf;
    }
    log(word, extra);
    if (ch == 'q') break;
  }
  target->close();
  return 0;
}
