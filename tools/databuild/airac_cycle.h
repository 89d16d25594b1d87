#pragma once
// AIRAC cycles: a new one every 28 days from the epoch of 2 January 2020 (cycle 2001), the
// first of a year being the first that starts in it. FlightGear's apt.dat names the cycle of
// its data in its version line ("1000 Version - data cycle 2013.10, build ...").
#include <optional>
#include <string_view>

#include "common/text/data_cycle.h"

namespace databuild {

// The effective date of the year's cycle number (1 is the year's first); nothing when the
// year has no such cycle (13 or 14 a year).
std::optional<common::DataCycle> airacCycle(int year, int number);

// The cycle an apt.dat version line names, source "FlightGear YYYY.NN"; nothing without one.
std::optional<common::DataCycle> flightGearCycle(std::string_view versionLine);

}  // namespace databuild
