/*
 * Holds a box over the chart for as long as the object lives: the constructor saves the pixels and
 * draws the frame, the destructor restores them. Between the two, drawing is relative to the box's
 * corner and the pointer shows only during a wait.
 */
#include "mapdeck/chart/chart_box.h"

#include <new>

#include "mapdeck/chart/chart_fatal.h"
#include "mapdeck/chart/mouse_buttons.h"
#include "screen/mouse.h"

using screen::MouseShow, screen::MouseHide;

namespace mapdeck {

namespace gfx = platform::graphics;

ChartBox::ChartBox(int left, int top, int right, int bottom, int fillColour,
                   const char* outOfMemory)
    : left_(left), top_(top) {
  // The pointer must be off the screen before the pixels are saved, or its image would be restored
  // with them.
  MouseHide();
  try {
    under_ = gfx::saveImage(left, top, right, bottom);
  } catch (const std::bad_alloc&) {
    chartFatal({outOfMemory, 255});
  }
  gfx::setViewport(left, top, right, bottom, true);
  gfx::clearViewport();
  gfx::setLineStyle(gfx::LineStyle::Solid);
  gfx::setTextJustify(gfx::HorizontalJustify::Centre, gfx::VerticalJustify::Top);
  gfx::setColour(15);
  gfx::setFillColour(fillColour);
  gfx::rectangle(0, 0, right - left - 1, bottom - top - 1);
  gfx::floodFill(1, 1, 15);
  gfx::setTextSize(5);
}

void ChartBox::waitForKeyOrButton() {
  MouseShow();
  waitKeyOrButton();
  MouseHide();
}

void ChartBox::waitForKeyOrNewPress() {
  MouseShow();
  settleButtons();
  waitKeyOrButton();
  MouseHide();
}

ChartBox::~ChartBox() {
  // left_ and top_ are screen coordinates, so the full viewport has to be back before the image
  // is.
  gfx::setViewport(0, 0, gfx::kWidth - 1, gfx::kHeight - 1, true);
  gfx::restoreImage(left_, top_, under_);
  MouseShow();
  gfx::setTextSize(4);
}

}  // namespace mapdeck
