#include "briefer/log_date.h"

#include <cstdio>

namespace briefer {

namespace {

// The tm fields are ints from outside (a file's date); the buffer takes any of them.
template <typename... Fields>
std::string formatted(const char* format, Fields... fields) {
  char text[96];
  std::snprintf(text, sizeof text, format, fields...);
  return text;
}

}  // namespace

std::string logDateText(const std::tm& date) {
  return formatted("%2d/%02d/%02d %2d:%02d", date.tm_mon + 1, date.tm_mday,
                   (date.tm_year % 100 + 100) % 100, date.tm_hour, date.tm_min);
}

bool logIsStale(const std::tm& today, const std::tm& logDate) {
  return today.tm_mday != logDate.tm_mday || today.tm_mon != logDate.tm_mon;
}

std::string cautionDateText(const std::tm& date) {
  return formatted("%02d-%02d-%04lld", date.tm_mon + 1, date.tm_mday,
                   static_cast<long long>(date.tm_year) + 1900);
}

}  // namespace briefer
