// screen-demo: the screen library on a real terminal, for its end-to-end test. A briefer-like
// menu; "Field" opens a window and reads a number with InputField; "Exit" ends.
#include <cstdio>
#include <string>

#include "platform/display/terminfo/terminfo.h"
#include "screen/screen.h"

using screen::FrameStyle, screen::PutText, screen::PutTextCentred, screen::GotoRowCol,
    screen::ShowCursor, screen::kFieldDigitsExtras, screen::InputField, screen::MenuItem,
    screen::SetMenuColours, screen::PopupMenu, screen::ScreenInit, screen::WindowDraw,
    screen::Window, screen::OpenWindow;

namespace {

void readNumber() {
  Window w = OpenWindow(5, 20, 9, 60, WindowDraw::Blank, 0x1F, FrameStyle::Double, 0x1F);
  PutText(6, 22, "Number:");
  GotoRowCol(6, 30);
  char buffer[9];
  const int count = InputField(buffer, 8, kFieldDigitsExtras, ".");
  ShowCursor();
  w.close();
  PutText(24, 1, "read " + std::to_string(count) + ": " + buffer);
}

}  // namespace

int main() {
  platform::useTerminfo();
  ScreenInit();
  SetMenuColours({30, 47, 142});
  const MenuItem items[] = {{"Call BRIEFER", 0, nullptr, nullptr},
                            {"Field", 0, readNumber, nullptr},
                            {"Exit", 0, nullptr, nullptr}};
  int choice;
  while ((choice = PopupMenu(3, items, 11, 40)) != 'E') {
    if (choice != 0) PutTextCentred(23, 40, std::string("chose ") + char(choice));
  }
  return 0;
}
