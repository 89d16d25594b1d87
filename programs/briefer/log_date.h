#pragma once
// The session log's date as the browser shows it, and when it warrants the caution box.
#include <ctime>
#include <string>

namespace briefer {

// "%2d/%02d/%02d %2d:%02d": month, day, the year's last two digits, hour, minute; 14
// characters.
std::string logDateText(const std::tm& date);

// A log from another day of the month, or another month, than today.
bool logIsStale(const std::tm& today, const std::tm& logDate);

// "%02d-%02d-%04d": month, day, year, as the caution box shows dates.
std::string cautionDateText(const std::tm& date);

}  // namespace briefer
