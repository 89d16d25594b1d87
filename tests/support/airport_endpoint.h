#pragma once
// The plan's endpoint of an airport of the data directory in the current folder, as the
// planner writes it (state and FSS left as the tests' routes do not read them).
#include <gtest/gtest.h>

#include "aerodata/airport_file.h"
#include "common/plan/work_files.h"

inline common::Endpoint endpointOfAirport(const char* ident) {
  aerodata::LoadedAirport found;
  const aerodata::Lookup lookup = aerodata::findAirport(ident, found);
  EXPECT_TRUE(lookup.found && !lookup.fatal) << ident;
  const aerodata::AirportRecord& a = found.airport;
  common::Endpoint e;
  e.ident = a.ident;
  e.name = a.name;
  e.city = a.city;
  e.state = "--";
  e.fss = "---";
  e.latitude = a.latitude;
  e.longitude = a.longitude;
  e.magVar = a.magVar;
  e.elevation = a.elevation;
  e.ctaf = a.ctaf;
  return e;
}
