#pragma once
// The suite's data as the derivation rules make it, ready for the writers: records in the
// readers' own structs (aerodata/*), plus what the chart, cross-reference and winds files need.
// Every list is sorted by ident (airways by name) and holds each ident once.
#include <optional>
#include <string>
#include <vector>

#include "aerodata/airport_file.h"
#include "aerodata/frequency_file.h"
#include "aerodata/intersection_file.h"
#include "aerodata/navaid_file.h"
#include "common/text/data_cycle.h"
#include "tools/databuild/geo.h"

namespace databuild {

struct BuiltAirport {
  aerodata::AirportRecord record;
  std::vector<aerodata::RunwayRecord> runways;
  bool hasFrequencies = false;
  aerodata::FrequencyRecord frequencies;
  LatLon pos;
  bool privateUse = false;
  int longestRunway = 0;  // feet
};

struct BuiltNavaid {
  aerodata::NavaidRecord record;
  LatLon pos;
  bool isVor = false;  // VOR, VORDME or VORTAC: has radials
  bool isNdb = false;
  // A VOR's station declination, west positive: its radials are magnetic by it, while
  // record.magVar is the model's variation there.
  int declination = 0;
};

struct BuiltIntersection {
  aerodata::IntersectionRecord record;
  LatLon pos;
};

struct AirwayFix {
  std::string ident;
  LatLon pos;
  char navFlag = 'Y';
};

struct BuiltAirway {
  std::string name;  // normalised, "V016"
  bool jet = false;
  // Runs of fixes joined by the source's segments, in the order they are stored.
  std::vector<std::vector<AirwayFix>> pieces;
};

struct WindStation {
  std::string ident;
  LatLon pos;
  int magVar = 0;
};

struct BuiltData {
  std::vector<BuiltAirport> airports;
  std::vector<BuiltNavaid> navaids;
  std::vector<BuiltIntersection> intersections;
  std::vector<BuiltAirway> airways;  // victor and jet, by name
  std::vector<WindStation> windStations;
  std::vector<std::string> windIdentsLeftOut;
  std::optional<common::DataCycle> cycle;  // the effective date of the sources, when they name one
};

}  // namespace databuild
