#include "common/text/data_cycle.h"

#include <cstdio>

#include "common/text/data_path.h"
#include "common/text/input_file.h"

namespace common {
namespace {

bool digitsAt(std::string_view text, std::size_t from, std::size_t count, int& value) {
  if (text.size() < from + count) return false;
  value = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::string DataCycle::effectiveDate() const {
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
  return date;
}

std::chrono::year_month_day DataCycle::calendarDate() const {
  return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
         std::chrono::day{static_cast<unsigned>(day)};
}

std::string DataCycle::text() const {
  return source.empty() ? effectiveDate() : effectiveDate() + " " + source;
}

std::string dataCycleLine(const DataCycle& cycle) { return cycle.text() + "\n"; }

std::optional<DataCycle> parseDataCycle(std::string_view text) {
  const auto end = text.find_first_of("\r\n");
  if (end != std::string_view::npos) text = text.substr(0, end);
  DataCycle cycle;
  if (!digitsAt(text, 0, 4, cycle.year) || text[4] != '-' || !digitsAt(text, 5, 2, cycle.month) ||
      text[7] != '-' || !digitsAt(text, 8, 2, cycle.day))
    return std::nullopt;
  if (cycle.year < 1900 || !cycle.calendarDate().ok()) return std::nullopt;
  std::string_view rest = text.substr(10);
  if (!rest.empty() && rest.front() != ' ') return std::nullopt;
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
  for (const char c : rest)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
      return std::nullopt;
  cycle.source = std::string(rest);
  return cycle;
}

std::optional<DataCycle> readDataCycle() {
  std::string text;
  OpenFailure failure;
  if (!readBoundedFile(dataFilePath(kDataCycleFile), 4096, text, failure)) return std::nullopt;
  return parseDataCycle(text);
}

}  // namespace common
