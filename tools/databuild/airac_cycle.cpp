#include "tools/databuild/airac_cycle.h"

#include <cstdio>
#include <string>

namespace databuild {

namespace {

constexpr long kCycleDays = 28;

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
long daysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(long z, int& y, int& m, int& d) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

long floorDiv(long a, long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::optional<common::DataCycle> airacCycle(int year, int number) {
  if (year < 1900 || year > 9999 || number < 1 || number > 14) return std::nullopt;
  const long epoch = daysFromCivil(2020, 1, 2);
  const long yearStart = daysFromCivil(year, 1, 1);
  // The first cycle starting on or after 1 January.
  const long first = epoch + kCycleDays * -floorDiv(epoch - yearStart, kCycleDays);
  const long start = first + kCycleDays * (number - 1);
  common::DataCycle cycle;
  civilFromDays(start, cycle.year, cycle.month, cycle.day);
  if (cycle.year != year) return std::nullopt;
  return cycle;
}

std::optional<common::DataCycle> flightGearCycle(std::string_view versionLine) {
  constexpr std::string_view kWords = "data cycle ";
  std::size_t at = versionLine.find(kWords);
  if (at == std::string_view::npos) return std::nullopt;
  std::string rest(versionLine.substr(at + kWords.size()));
  int year = 0, number = 0, used = 0;
  if (std::sscanf(rest.c_str(), "%4d.%2d%n", &year, &number, &used) != 2 || used != 7) return std::nullopt;
  auto cycle = airacCycle(year, number);
  if (!cycle) return std::nullopt;
  char name[40];
  std::snprintf(name, sizeof name, "FlightGear %04d.%02d", year, number);
  cycle->source = name;
  return cycle;
}

}  // namespace databuild
