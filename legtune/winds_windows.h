#pragma once
// The windows of the winds-aloft fill-in, drawn over the editor's screen and closed again so
// that the cells the editor reads back are left as they were.
#include <string>
#include <vector>

struct TextWindow;

namespace winds {

struct CalendarDate {
  int day = 0;
  int month = 0;  // 1-12
  int year = 0;
};

// A white-on-red message box with "Hit any key to continue"; waits for a key.
void showWindsMessage(const std::string& message);

// The box that warns of a log from another day; waits for a key.
void showDateCaution(const CalendarDate& today, const CalendarDate& fileDate);

// Asks for one of the set titles (two to five) by its letter, A for the first; returns its
// index. The cursor is hidden meanwhile and put back with its normal shape.
std::size_t chooseWindSet(const std::vector<std::string>& titles);

// Opens "Searching for Winds Aloft." for the time of the computation; closed on destruction.
class SearchingWindow {
 public:
  SearchingWindow();
  ~SearchingWindow();
  SearchingWindow(const SearchingWindow&) = delete;
  SearchingWindow& operator=(const SearchingWindow&) = delete;

 private:
  TextWindow* window_;
};

}  // namespace winds
