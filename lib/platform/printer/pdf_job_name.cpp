/*
 * Builds and reads back the file names of PDF jobs. pdfJobName writes program, local time and an
 * optional counter; parsePdfJobName works from the end of the name, taking off the suffix, then a
 * counter, then the fixed-width time, so the program part may itself contain dashes.
 */
#include "platform/printer/pdf_job_name.h"

#include <cstdio>

namespace platform::printer {

namespace {

bool digits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Expects digits only, checked by the caller; the longest input here is six digits, which fits an
// int.
int number(std::string_view s) {
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

std::string pdfJobName(std::string_view program, std::time_t when, int counter) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  // The stamp is 16 characters, and the modulo holds the year to four digits.
  std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", (local.tm_year + 1900) % 10000,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  std::string name = std::string(program) + stamp;
  if (counter > 1) name.append("-").append(std::to_string(counter));
  return name + ".pdf";
}

std::optional<PdfJobName> parsePdfJobName(std::string_view name) {
  constexpr std::string_view kSuffix = ".pdf";
  if (name.size() < kSuffix.size() || name.substr(name.size() - kSuffix.size()) != kSuffix)
    return std::nullopt;
  name.remove_suffix(kSuffix.size());
  PdfJobName parsed;
  // "-N" after the time, N of at most six digits, from 2.
  size_t dash = name.rfind('-');
  // In "hardlog-20261224-143005-2" the last dash is at 23, with dashes at 16 and 7, so 2 is the
  // counter. Without "-2" the last dash is at 16 and position 9 is a digit, so the time is not
  // mistaken for a counter.
  if (dash != std::string_view::npos && name.size() - dash - 1 <= 6 && dash >= 16 &&
      name[dash - 7] == '-' && name[dash - 16] == '-' && digits(name.substr(dash + 1))) {
    parsed.counter = number(name.substr(dash + 1));
    if (parsed.counter < 2) return std::nullopt;
    name = name.substr(0, dash);
  }
  // "PROGRAM-YYYYMMDD-HHMMSS", PROGRAM not empty.
  if (name.size() < 17) return std::nullopt;
  std::string_view date = name.substr(name.size() - 15, 8), time = name.substr(name.size() - 6);
  if (name[name.size() - 16] != '-' || name[name.size() - 7] != '-' || !digits(date) ||
      !digits(time))
    return std::nullopt;
  std::tm local{};
  local.tm_year = number(date.substr(0, 4)) - 1900;
  local.tm_mon = number(date.substr(4, 2)) - 1;
  local.tm_mday = number(date.substr(6, 2));
  local.tm_hour = number(time.substr(0, 2));
  local.tm_min = number(time.substr(2, 2));
  local.tm_sec = number(time.substr(4, 2));
  // Lets mktime work out whether summer time applied, as the name does not record it.
  local.tm_isdst = -1;
  parsed.when = std::mktime(&local);
  if (parsed.when == std::time_t(-1)) return std::nullopt;
  return parsed;
}

}  // namespace platform::printer
