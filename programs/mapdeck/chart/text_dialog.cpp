#include "mapdeck/chart/text_dialog.h"

#include "platform/display/console.h"
#include "platform/graphics/graphics.h"
#include "screen/mouse.h"

using screen::MouseShow, screen::MouseHide;

namespace mapdeck {

TextDialog::TextDialog() {
  MouseHide();
  platform::graphics::leaveGraphics();
  consoleWasOnDisplay_ = platform::consoleOnDisplay();
  platform::consoleUseDisplay(true);
  // The PC's switch to text mode gave a cleared screen with the cursor at the top left.
  platform::consoleClearScreen();
}

void TextDialog::endText() { platform::consoleUseDisplay(consoleWasOnDisplay_); }

void TextDialog::backToChart() {
  endText();
  platform::graphics::returnToGraphics();
  MouseShow();
}

}  // namespace mapdeck
