#pragma once
// What the end-to-end tests of the international plan compare with: the clock a departure
// some hours ahead gives, and the total time of the log that logcalc writes for the plan.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace filed_plan_checks {

// A departure this many minutes from now, UTC: its "HHMM" and its date "YYMMDD". Hours
// ahead, the date of flight is the departure's own, never in doubt at midnight.
struct Departure {
  std::string time;
  std::string date;
};
inline Departure departureIn(int minutes) {
  const std::time_t at = std::time(nullptr) + minutes * 60;
  std::tm utc{};
  gmtime_r(&at, &utc);
  char time[40], date[40];
  std::snprintf(time, sizeof time, "%02d%02d", utc.tm_hour, utc.tm_min);
  std::snprintf(date, sizeof date, "%02d%02d%02d", utc.tm_year % 100, utc.tm_mon + 1, utc.tm_mday);
  return {time, date};
}

// The "Flight Time" of logcalc's log of the plan in the working directory, as four digits.
inline std::string logFlightTime(const std::vector<std::string>& figures) {
  const ProgramRun run = runProgram("logcalc", figures);
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const std::string log = ScratchDir::read("fplanout.$$$");
  const size_t at = log.find("Flight Time ");
  int hours = -1, minutes = -1;
  if (at != std::string::npos) std::sscanf(log.c_str() + at, "Flight Time %d:%d", &hours, &minutes);
  EXPECT_GE(hours, 0) << log.substr(0, 200);
  char text[40];
  std::snprintf(text, sizeof text, "%02d%02d", hours, minutes);
  return text;
}

// The job's international plan page: from its form feed, the third of the job, to the end.
inline std::string icaoPage(const std::string& job) {
  size_t at = job.find('\f', 1);
  if (at != std::string::npos) at = job.find('\f', at + 1);
  return at == std::string::npos ? std::string() : job.substr(at);
}

}  // namespace filed_plan_checks
