#pragma once
// The hours of the day a winds-aloft forecast is for, as its title line gives them:
// "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000". Times are UTC; a window may run
// across midnight ("2100-0600Z").
#include <optional>
#include <string>
#include <string_view>

namespace common::winds_log {

inline constexpr std::string_view kForUseMark = "FOR USE";

struct ForUseWindow {
  int from = 0;  // minutes after midnight, 0 to 1439
  int to = 0;    // minutes after midnight, 0 to 1440 ("2400" is the midnight that ends the day)
};

// The window after "FOR USE" in a line: HHMM-HHMM, a "Z" after it or not. Null when the line
// has none or its times are no times of day.
std::optional<ForUseWindow> parseForUseWindow(std::string_view line);

// Whether a time (minutes after midnight) lies in the window: from its start up to, not
// including, its end, where the next forecast's window begins. A window that ends where it
// starts covers the whole day.
bool windowCovers(const ForUseWindow& window, int minutes);

// The window as the bulletin writes it: "1400-2100Z".
std::string windowText(const ForUseWindow& window);

}  // namespace common::winds_log
