#include "tools/databuild/airac_cycle.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace databuild {

constexpr int kCycleDays = 28;

std::optional<common::DataCycle> airacCycle(int year, int number) {
  using namespace std::chrono;
  if (year < 1900 || year > 9999 || number < 1 || number > 14) return std::nullopt;
  const sys_days epoch{2020y / January / 2};
  const sys_days yearStart{std::chrono::year{year} / January / 1};
  // The first cycle starting on or after 1 January: whole cycles from the epoch, rounded up.
  using Cycles = duration<int, std::ratio<86400 * kCycleDays>>;
  const days sinceEpoch = ceil<Cycles>(yearStart - epoch);
  const year_month_day start{epoch + sinceEpoch + days{kCycleDays * (number - 1)}};
  if (int(start.year()) != year) return std::nullopt;
  common::DataCycle cycle;
  cycle.year = int(start.year());
  cycle.month = int(unsigned(start.month()));
  cycle.day = int(unsigned(start.day()));
  return cycle;
}

std::optional<common::DataCycle> flightGearCycle(std::string_view versionLine) {
  constexpr std::string_view kWords = "data cycle ";
  std::size_t at = versionLine.find(kWords);
  if (at == std::string_view::npos) return std::nullopt;
  std::string rest(versionLine.substr(at + kWords.size()));
  int year = 0, number = 0, used = 0;
  if (std::sscanf(rest.c_str(), "%4d.%2d%n", &year, &number, &used) != 2 || used != 7)
    return std::nullopt;
  auto cycle = airacCycle(year, number);
  if (!cycle) return std::nullopt;
  char name[40];
  std::snprintf(name, sizeof name, "FlightGear %04d.%02d", year, number);
  cycle->source = name;
  return cycle;
}

}  // namespace databuild
