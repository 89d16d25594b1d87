#pragma once
// The data cycle: the effective date of the aeronautical data the suite reads, recorded by the
// data builder beside the databases in one line "YYYY-MM-DD SOURCE" (the source as the pilot
// knows it, e.g. "FAA NASR" or "FlightGear 2013.10").
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace common {

inline constexpr const char* kDataCycleFile = "cycle.txt";

struct DataCycle {
  int year = 0;
  int month = 0;
  int day = 0;
  std::string source;

  std::string effectiveDate() const;  // "YYYY-MM-DD"
  std::chrono::year_month_day calendarDate() const;
  std::string text() const;  // "YYYY-MM-DD SOURCE" as the file holds it
};

// The line of the cycle file for a cycle.
std::string dataCycleLine(const DataCycle& cycle);

// A cycle line as written above; nothing for any other text (a bad date, no date).
std::optional<DataCycle> parseDataCycle(std::string_view text);

// The cycle of the data this program reads (the cycle file found like every data file);
// nothing when there is none or it cannot be read.
std::optional<DataCycle> readDataCycle();

}  // namespace common
