#pragma once
// The windows of the winds-aloft fill-in, drawn over the editor's screen and closed again so
// that the cells the editor reads back are left as they were.
#include <string>
#include <vector>

#include "screen/window.h"

namespace legtune {

struct CalendarDate {
  int day = 0;
  int month = 0;  // 1-12
  int year = 0;
};

// Each show or choose call draws its window, waits for keys and closes it; the draw calls
// only open and fill the window, which closes when the caller lets it go.

// A white-on-red message box with "Hit any key to continue".
screen::Window drawWindsMessage(const std::string& message);
void showWindsMessage(const std::string& message);

// The box that warns of a log from another day.
screen::Window drawDateCaution(const CalendarDate& today, const CalendarDate& fileDate);
void showDateCaution(const CalendarDate& today, const CalendarDate& fileDate);

// Asks for one of the set titles (two to five) by its letter, A for the first; returns its
// index. The cursor is hidden meanwhile and put back with its normal shape.
screen::Window drawSetChoice(const std::vector<std::string>& titles);
std::size_t chooseWindSet(const std::vector<std::string>& titles);

// Opens "Searching for Winds Aloft." for the time of the computation; closed on destruction.
class SearchingWindow {
 public:
  SearchingWindow();

 private:
  screen::Window window_;
};

}  // namespace legtune
