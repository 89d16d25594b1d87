#include "common/plan/departure_time.h"

#include <cctype>
#include <string>

namespace common {

namespace {

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

int number(std::string_view digits) { return std::stoi(std::string(digits)); }

}  // namespace

std::optional<DepartureTime> parseDepartureTime(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text[0] == '!') return DepartureTime{};

  std::string_view hours, minutes;
  if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
    hours = text.substr(0, colon);
    minutes = text.substr(colon + 1);
  } else if (text.size() >= 3) {
    hours = text.substr(0, text.size() - 2);
    minutes = text.substr(text.size() - 2);
  }
  if (hours.empty() || hours.size() > 2 || minutes.size() != 2 || !allDigits(hours) ||
      !allDigits(minutes))
    return std::nullopt;
  const int h = number(hours), m = number(minutes);
  if (h > 23 || m > 59) return std::nullopt;
  return DepartureTime{true, h * 60 + m};
}

}  // namespace common
