#include "legtune/winds_windows.h"

#include <algorithm>
#include <cctype>

#include "common/text/strfmt.h"
#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/keys.h"
#include "screen/window.h"

using screen::PaintRect, screen::FrameStyle, screen::PutText, screen::PutTextCentred,
    screen::SetCursorPos, screen::GetCursorState, screen::HideCursor, screen::SetCursorShape,
    screen::GetKey, screen::WindowDraw, screen::Window, screen::OpenWindow;

namespace legtune {

using common::strfmt;

namespace {

constexpr uint8_t kWhiteOnRed = 79;
constexpr uint8_t kBlinkWhiteOnRed = 207;
constexpr int kCentre = 40;

Window openRedBox(int top, int left, int bottom, int right, FrameStyle style) {
  return OpenWindow(top, left, bottom, right, WindowDraw::Blank, kWhiteOnRed, style, kWhiteOnRed);
}

}  // namespace

Window drawWindsMessage(const std::string& message) {
  Window window = openRedBox(10, 15, 15, 65, FrameStyle::Double);
  PutTextCentred(12, kCentre, message);
  PutTextCentred(13, kCentre, "Hit any key to continue");
  return window;
}

void showWindsMessage(const std::string& message) {
  const Window window = drawWindsMessage(message);
  GetKey();
}

Window drawDateCaution(const CalendarDate& today, const CalendarDate& fileDate) {
  Window window = openRedBox(10, 25, 15, 55, FrameStyle::Single);
  PutTextCentred(11, kCentre, "- CAUTION -");
  PutTextCentred(12, kCentre,
                 strfmt("Today is %02d-%02d-%04d", today.month, today.day, today.year));
  PutTextCentred(
      13, kCentre,
      strfmt("File is dated %02d-%02d-%04d", fileDate.month, fileDate.day, fileDate.year));
  PutTextCentred(14, kCentre, "Hit any key to continue");
  PaintRect(11, 30, 11, 50, kBlinkWhiteOnRed);
  return window;
}

void showDateCaution(const CalendarDate& today, const CalendarDate& fileDate) {
  const Window window = drawDateCaution(today, fileDate);
  GetKey();
}

Window drawSetChoice(const std::vector<std::string>& titles) {
  const int count = static_cast<int>(titles.size());
  // Rows 8-16 hold three sets; the window grows so that the prompt of four or five stays
  // inside it and leaves no text on the list below when it closes.
  const int promptRow = 12 + count;
  Window window = openRedBox(8, 15, std::max(16, promptRow + 1), 65, FrameStyle::Double);
  PutTextCentred(10, kCentre, strfmt("There %d valid sets of winds", count));
  for (int k = 0; k < count; ++k)
    PutText(11 + k, 18, strfmt("Set %c is: %s", 'A' + k, titles[k].c_str()));
  PutTextCentred(promptRow, kCentre, "Select Wind Set by Letter");
  return window;
}

std::size_t chooseWindSet(const std::vector<std::string>& titles) {
  int row, col, startLine, endLine;
  GetCursorState(row, col, startLine, endLine);
  HideCursor();
  Window window = drawSetChoice(titles);
  const int count = static_cast<int>(titles.size());
  int choice = -1;
  while (choice < 0) {
    int key = GetKey();
    if (key >= 256) continue;
    int letter = std::toupper(key);
    if (letter >= 'A' && letter < 'A' + count) choice = letter - 'A';
  }
  window.close();
  SetCursorShape(6, 7);
  SetCursorPos(row, col);
  return static_cast<std::size_t>(choice);
}

SearchingWindow::SearchingWindow() : window_(openRedBox(10, 15, 15, 65, FrameStyle::Double)) {
  PutTextCentred(12, kCentre, "Searching for Winds Aloft.");
  PutTextCentred(13, kCentre, "Please stand by!");
}

}  // namespace legtune
