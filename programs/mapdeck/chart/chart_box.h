#pragma once
// A box drawn over the chart: the pixels under it saved, a white edge filled in a colour,
// and the chart restored pixel for pixel when it closes.
#include "platform/graphics/graphics.h"

namespace mapdeck {

class ChartBox {
 public:
  // Hides the pointer, saves (left, top)-(right, bottom), sets the viewport to it with
  // clipping and draws the box, its edge one pixel inside the right and bottom ends;
  // centred/top text at size 5. With no memory for the saved pixels the chart ends with
  // the fatal error outOfMemory.
  ChartBox(int left, int top, int right, int bottom, int fillColour,
           const char* outOfMemory = "MALLOC error\n");
  // Shows the pointer and waits for a key or a button.
  void waitForKeyOrButton();
  // The same, but a button held since before the box (the click that opened it) does not
  // close it: only a new press does.
  void waitForKeyOrNewPress();
  // Viewport back to the whole screen, the chart restored, the pointer shown, text size 4.
  ~ChartBox();
  ChartBox(const ChartBox&) = delete;
  ChartBox& operator=(const ChartBox&) = delete;

 private:
  int left_, top_;
  platform::graphics::Image under_;
};

}  // namespace mapdeck
