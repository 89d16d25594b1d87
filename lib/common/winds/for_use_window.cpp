#include "common/winds/for_use_window.h"

#include "common/text/strfmt.h"

namespace common::winds_log {

namespace {

constexpr int kMinutesADay = 24 * 60;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Four digits HHMM at the front of text as minutes after midnight; "2400" is 1440.
std::optional<int> timeOfDay(std::string_view text) {
  if (text.size() < 4) return std::nullopt;
  for (std::size_t i = 0; i < 4; ++i)
    if (!isDigit(text[i])) return std::nullopt;
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int minutes = (text[2] - '0') * 10 + (text[3] - '0');
  if (minutes > 59 || hours > 24 || (hours == 24 && minutes != 0)) return std::nullopt;
  return hours * 60 + minutes;
}

std::string_view afterBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

}  // namespace

std::optional<ForUseWindow> parseForUseWindow(std::string_view line) {
  const std::size_t mark = line.find(kForUseMark);
  if (mark == std::string_view::npos) return std::nullopt;
  std::string_view rest = afterBlanks(line.substr(mark + kForUseMark.size()));
  const std::optional<int> from = timeOfDay(rest);
  if (!from || rest.size() < 5 || rest[4] != '-') return std::nullopt;
  const std::optional<int> to = timeOfDay(rest.substr(5));
  if (!to || (rest.size() > 9 && isDigit(rest[9]))) return std::nullopt;
  return ForUseWindow{*from % kMinutesADay, *to};
}

bool windowCovers(const ForUseWindow& window, int minutes) {
  if (window.from == window.to % kMinutesADay) return true;
  if (window.from < window.to) return minutes >= window.from && minutes < window.to;
  return minutes >= window.from || minutes < window.to;  // across midnight
}

std::string windowText(const ForUseWindow& window) {
  return strfmt("%02d%02d-%02d%02dZ", window.from / 60, window.from % 60, window.to / 60,
                window.to % 60);
}

}  // namespace common::winds_log
