#include "briefer/fetch_briefing.h"

#include <string>

#include "briefer/console_notes.h"
#include "briefer/internet_briefing.h"
#include "common/plan/work_file_names.h"
#include "platform/base/pc_keys.h"
#include "platform/display/console.h"
#include "platform/display/display.h"
#include "screen/console_ops.h"
#include "screen/cursor.h"
#include "screen/keys.h"

namespace briefer {

namespace {

namespace key = platform::key;

constexpr const char* kAnyKey = "Hit any key to continue";

void progressLine(const std::string& text) {
  platform::consoleTextColor(kDialColour);
  platform::consolePrintf("%s (Esc gives up)\r\n", text.c_str());
  platform::consoleTextColor(kSessionColour);
  platform::present();
}

// Escape among the keys waiting; the others are dropped, as the terminal would drop them.
bool escapePressed() {
  while (screen::KeyWaiting())
    if (key::charOf(screen::ReadKey()) == 27) return true;
  return false;
}

}  // namespace

void fetchOnScreen(std::optional<int> departure) {
  // A clean screen: an earlier item's text and row 25 note would read as this briefing's.
  screen::ClearScreen();
  screen::ShowCursor();
  screen::SetCursorPos(3, 1);
  platform::consoleTextColor(kSessionColour);
  BriefingRequest request;
  std::string refusal;
  BriefingOutcome outcome;
  if (!readWeatherService(request.service, refusal) ||
      !briefingAirports({}, request.airports, refusal)) {
    outcome.failure = refusal;
  } else {
    request.targetMinutes = targetMinutes(departure);
    outcome = fetchBriefing(request, progressLine, escapePressed);
  }
  if (outcome.written) {
    platform::consolePrintf("%s written%s%s\r\n", common::kBriefingLogFile,
                            outcome.forecast.empty() ? "" : ": winds ", outcome.forecast.c_str());
    if (const std::string missing = missingReportsText(outcome.missing); !missing.empty())
      rowNote(missing);
  } else {
    faultLine(outcome.failure + " " + keptLogText());
    rowNote(outcome.failure);
  }
  platform::consolePrintf("%s\r\n", kAnyKey);
  platform::present();
  screen::GetKey();
}

}  // namespace briefer
