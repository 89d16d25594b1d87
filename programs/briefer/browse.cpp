#include "briefer/browse.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "aerodata/byte_source.h"
#include "briefer/log_date.h"
#include "briefer/log_lines.h"
#include "briefer/session_log.h"
#include "common/plan/work_file_names.h"
#include "platform/base/key_actions.h"
#include "platform/base/pc_keys.h"
#include "platform/display/console.h"
#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/keys.h"
#include "screen/screen_image.h"
#include "screen/window.h"

using screen::kScreenRows, screen::kScreenCols, screen::PaintRect, screen::FrameStyle,
    screen::PutText, screen::PutTextCentred, screen::PutCharAttr, screen::ReadKey, screen::GetKey,
    screen::LoadScreenImage, screen::WindowRect, screen::WindowDraw, screen::Window,
    screen::OpenWindow, screen::ScrollDirection, screen::ScrollWindow;

namespace briefer {

namespace {

namespace key = platform::key;

// The window: screen rows 2-24, all 80 columns.
constexpr int kWindowTop = 2, kWindowBottom = 24, kWindowRows = kWindowBottom - kWindowTop + 1;
constexpr int kDateRow = 1, kDateCol = 11;
constexpr int kLogColour = 14;
constexpr uint8_t kCautionAttr = 79, kBlinkAttr = 207;
constexpr const char* kCutNotice =
    "The log has more than 10000 lines: only the first 10000 are shown";

void bell() { platform::consoleWrite("\a"); }

std::tm localDate(std::time_t when) {
  std::tm date{};
  localtime_r(&when, &date);
  return date;
}

// Writes a log line at a window row through console output (carriage return, backspace,
// tab and bell act as they do in the call), kept to that one row: what would run past
// column 80 is not shown.
void showLineAt(int row, std::string_view text) {
  platform::consoleGotoXY(1, row);
  platform::consoleClearToEol();
  for (char ch : text) {
    const int col = platform::consoleWhereX();
    if (ch == '\t' && (col - 1) / 8 * 8 + 8 >= kScreenCols) break;
    if (ch != '\t' && ch != '\r' && ch != '\b' && ch != '\a' && col == kScreenCols) {
      // The last column: written as a cell, so the console does not wrap or scroll.
      PutCharAttr(kWindowTop + row - 1, kScreenCols, uint8_t(ch), platform::consoleTextAttrNow());
      break;
    }
    platform::consolePutChar(ch);
  }
}

class LogView {
 public:
  LogView(const aerodata::ByteSource& log, const LogLineTable& table) : log_(log), table_(table) {}

  void showPage() {
    platform::consoleClearScreen();
    for (int row = 1; row <= kWindowRows && top_ + row - 1 < table_.lines(); ++row)
      showLineAt(row, shownLine(log_, table_, top_ + row - 1));
  }

  // One extended key of the browser, by scan code.
  void key(uint8_t scan);

  void home() {
    top_ = 0;
    showPage();
  }
  void lineUp() {
    if (top_ == 0) return bell();
    scroll(ScrollDirection::WholeDown);
    --top_;
    showLineAt(1, shownLine(log_, table_, top_));
  }
  void pageUp() {
    if (top_ == 0) return bell();
    top_ = std::max(0, top_ - kWindowRows);
    showPage();
  }
  void end() {
    top_ = std::max(0, table_.lines() - (kWindowRows - 1));
    showPage();
  }
  void lineDown() {
    const int lines = table_.lines();
    if (top_ == lines) return bell();
    scroll(ScrollDirection::WholeUp);
    ++top_;
    if (top_ + kWindowRows - 1 < lines)
      showLineAt(kWindowRows, shownLine(log_, table_, top_ + kWindowRows - 1));
  }
  void pageDown() {
    const int lines = table_.lines();
    if (top_ == lines) return bell();
    top_ = std::min(lines, top_ + kWindowRows);
    showPage();
  }

 private:
  // The whole window one row up or down, the row left over blanked.
  void scroll(ScrollDirection direction) {
    const WindowRect window{kWindowTop, 1, kWindowBottom, kScreenCols};
    ScrollWindow(window, 1, direction, platform::consoleTextAttrNow());
  }

  const aerodata::ByteSource& log_;
  const LogLineTable& table_;
  int top_ = 0;
};

constexpr key::KeyAction<void (LogView::*)()> kBrowseKeys[] = {
    {key::scan::kHome, &LogView::home},     {key::scan::kUp, &LogView::lineUp},
    {key::scan::kPgUp, &LogView::pageUp},   {key::scan::kEnd, &LogView::end},
    {key::scan::kDown, &LogView::lineDown}, {key::scan::kPgDn, &LogView::pageDown},
};

void LogView::key(uint8_t scan) {
  if (const auto* entry = key::findKey(kBrowseKeys, scan))
    (this->*entry->action)();
  else
    bell();
}

void cautionBox(const std::tm& today, const std::tm& logDate) {
  Window box =
      OpenWindow(10, 25, 15, 55, WindowDraw::Blank, kCautionAttr, FrameStyle::Single, kCautionAttr);
  PutTextCentred(11, 40, "- CAUTION -");
  PutTextCentred(12, 40, "Today is " + cautionDateText(today));
  PutTextCentred(13, 40, "File is dated " + cautionDateText(logDate));
  PutTextCentred(14, 40, "Hit any key to continue");
  PaintRect(11, 30, 11, 50, kBlinkAttr);
  GetKey();
  box.close();
}

void waitForEscape() {
  while (key::charOf(ReadKey()) != key::charOf(key::kEsc)) {
  }
}

void browseLog(const aerodata::ByteSource& log, std::time_t modified, const std::tm& today) {
  const std::tm logDate = localDate(modified);
  PutText(kDateRow, kDateCol, logDateText(logDate));
  platform::consoleTextColor(kLogColour);
  const LogLineTable table = buildLineTable(log);
  LogView view(log, table);
  view.showPage();
  if (table.cut) platform::messageAt(25, 1, kCutNotice);
  if (logIsStale(today, logDate)) cautionBox(today, logDate);
  for (;;) {
    const uint16_t word = ReadKey();
    if (key::charOf(word) == key::charOf(key::kEsc)) return;
    if (key::charOf(word) == 0) view.key(key::scanOf(word));
  }
}

}  // namespace

void browseBriefer() {
  if (!LoadScreenImage(kBrowseImage)) {
    // On row 25, where the menu shown again does not cover it.
    platform::messageAt(25, 1, std::string("Unable to open ") + kBrowseImage);
    return;
  }
  platform::consoleWindow(1, kWindowTop, kScreenCols, kWindowBottom);
  const std::tm today = localDate(std::time(nullptr));
  {
    aerodata::FileSource log(common::kBriefingLogFile);
    struct stat st {};
    if (log.isOpen() && ::stat(common::kBriefingLogFile, &st) == 0) {
      browseLog(log, st.st_mtime, today);
    } else {
      platform::messageAt(25, 1, std::string("Unable to open ") + common::kBriefingLogFile);
      waitForEscape();
    }
  }
  platform::consoleWindow(1, 1, kScreenCols, kScreenRows);
}

}  // namespace briefer
