// A small graphics program for the headless tests: it starts graphics and, like the chart,
// polls keys and the mouse, waiting through the one event wait. Each key draws or acts:
//   Up      a rectangle at the next place in colour 14
//   F1      a saved box over the middle, until the next key, then the picture restored
//   Ins     text mode: a line read up to Enter, shown back in graphics
//   Escape  the end
// A left or right click (seen down, then waited out) draws a circle at the pointer in
// colour 10 or 12. Every input is logged on standard output.
#include <cstdio>
#include <string>

#include "platform/display/display.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/target.h"
#ifdef GRAPHICS_PROBE_WINDOW
#include "platform/graphics/window/window_target.h"
#endif
#include "screen/mouse.h"

using screen::MousePointer, screen::MouseShow, screen::MouseHide, screen::MouseStatus,
    screen::MousePressInfo, screen::MouseRangeX, screen::MouseRangeY;

namespace g = platform::graphics;

namespace {

int gRectangles = 0;

void showBox() {
  const g::Image saved = g::saveImage(200, 200, 439, 249);
  g::setViewport(200, 200, 439, 249, true);
  g::clearViewport();
  g::setFillColour(1);
  g::rectangle(0, 0, 239, 49);
  g::floodFill(1, 1, 15);
  g::setTextJustify(g::HorizontalJustify::Centre, g::VerticalJustify::Top);
  g::setTextSize(5);
  g::textAt(120, 6, "Hit any key to continue");
  while (!platform::keyWaiting()) platform::idleWait(50);
  platform::readKeyWord();
  g::setViewport(0, 0, 639, 479, true);
  g::restoreImage(200, 200, saved);
}

void readLineInTextMode() {
  g::leaveGraphics();
  std::string line;
  for (uint16_t w; (w = platform::readKeyWord()) != 0x1C0D;) line += char(w & 0xFF);
  std::printf("line %s\n", line.c_str());
  g::returnToGraphics();
  g::setTextJustify(g::HorizontalJustify::Left, g::VerticalJustify::Top);
  g::setTextSize(4);
  g::textAt(10, 10, line);
}

void click(int bits) {
  const MousePointer pointer = MouseStatus();
  std::printf("click %d at %d %d\n", bits, pointer.x, pointer.y);
  g::setColour(bits == 1 ? 10 : 12);
  g::circle(pointer.x, pointer.y, 20);
  g::setColour(15);
}

}  // namespace

int main() {
#ifdef GRAPHICS_PROBE_WINDOW
  g::registerTarget(g::LinkedTarget::Window, g::makeWindowTarget);
#endif
  if (!g::startGraphics()) {
    g::leaveGraphics();
    std::fprintf(stderr, "%s\n", g::lastError().c_str());
    return 255;
  }
  MouseRangeX(0, 639);
  MouseRangeY(0, 479);
  MouseShow();
  g::setLineStyle(g::LineStyle::Dotted);
  g::line(0, 240, 639, 240);
  g::setLineStyle(g::LineStyle::Solid);
  for (;;) {
    if (platform::keyWaiting()) {
      const uint16_t word = platform::readKeyWord();
      std::printf("key %04X\n", word);
      if (word == 0x011B) break;
      if (word == 0x4800) {
        g::setColour(14);
        g::rectangle(20 + 30 * gRectangles, 20, 40 + 30 * gRectangles, 40);
        g::setColour(15);
        ++gRectangles;
      }
      if (word == 0x3B00) showBox();
      if (word == 0x5200) readLineInTextMode();
    }
    int bits = 0;
    for (int b = 0; b < 3; ++b) bits = MousePressInfo(b).buttons;
    if (bits) {
      while (MouseStatus().buttons != 0) platform::idleWait(10);
      if (bits == 1 || bits == 2) click(bits);
    } else {
      platform::idleWait(10);
    }
  }
  MouseHide();
  g::leaveGraphics();
  return 0;
}
