#pragma once
// What the parsers take from each source, before any derivation rule is applied. Positions
// keep the sources' sign convention (east positive).
#include <string>
#include <vector>

#include "tools/databuild/geo.h"

namespace databuild {

// One runway of apt.dat: row 100 (1000 format) or row 10 (810 format).
struct SourceRunway {
  std::string end1, end2;  // designators of the two ends, "10L" and "28R"
  LatLon a, b;             // the ends' coordinates
  double widthFeet = 0;
  int surface = 0;         // X-Plane surface code
  int edgeLights = 0;      // 0 none, 1 low, 2 medium, 3 high intensity, 4 present (810)
};

// One of rows 50-56: recorded weather, UNICOM/CTAF, clearance, ground, tower, approach,
// departure.
struct SourceFrequency {
  int row = 0;
  double mhz = 0;
  std::string name;
};

struct SourceAirport {
  int kind = 1;  // header row: 1 land airport, 16 seaplane base, 17 heliport
  std::string ident, name;
  long elevation = 0;
  bool tower = false;
  std::vector<SourceRunway> runways;
  std::vector<LatLon> helipads;
  std::vector<SourceFrequency> frequencies;
};

// A row 2 (NDB), 3 (VOR) or 13 (standalone DME/TACAN) of nav.dat.
struct SourceNavaid {
  int row = 0;
  LatLon pos;
  long elevation = 0;
  double frequency = 0;  // as stored: VOR in 10 kHz units, NDB in kHz
  long range = 0;        // nm
  double variation = 0;  // VOR slaved variation, east positive
  std::string ident;
  std::string name;      // without the type word
  std::string typeWord;  // last word of the name column: VORTAC, VOR-DME, NDB, TACAN, ...
};

struct SourceFix {
  std::string ident;
  LatLon pos;
};

// One undirected segment of awy.dat (640 format) and every airway name it carries.
struct SourceSegment {
  std::string fix1, fix2;
  LatLon pos1, pos2;
  int level = 0;  // 1 low (victor), 2 high (jet)
  std::vector<std::string> airways;
};

// One row of the city/state source's airports table.
struct CityRow {
  std::string icao, faa, local;
  std::string city;
  std::string state;    // "US-CA"
  std::string country;  // "US"
  LatLon pos;
};

struct Sources {
  std::vector<SourceAirport> airports;
  std::vector<SourceNavaid> navaids;
  std::vector<SourceFix> fixes;
  std::vector<SourceSegment> segments;
  std::vector<CityRow> cities;
};

}  // namespace databuild
