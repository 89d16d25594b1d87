#pragma once
// What the parsers take from each source, before any derivation rule is applied. Positions
// keep the sources' sign convention (east positive).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/databuild/geo.h"

namespace databuild {

// One runway of apt.dat: row 100 (1000 format) or row 10 (810 format).
struct SourceRunway {
  std::string end1, end2;  // designators of the two ends, "10L" and "28R"
  LatLon a, b;             // the ends' coordinates
  double widthFeet = 0;
  int surface = 0;          // X-Plane surface code
  int edgeLights = 0;       // 0 none, 1 low, 2 medium, 3 high intensity, 4 present (810)
  double lengthFeet = 0;    // the source's own length; 0: the distance between the ends
  std::string surfaceText;  // the source's surface word where it has no X-Plane code
};

// One of rows 50-56: recorded weather, UNICOM/CTAF, clearance, ground, tower, approach,
// departure.
struct SourceFrequency {
  int row = 0;
  double mhz = 0;
  std::string name;
  bool primary = false;    // the source marks it its facility's primary frequency; for row 51
                           // the field's CTAF rather than a UNICOM
  bool secondary = false;  // the source marks it a secondary frequency
};

// What only the FAA's subscription gives of an airport; apt.dat has none of it.
struct SourceAirportDetails {
  std::optional<LatLon> reference;  // the airport reference point, when the source has one
  std::string fss;
  int sectionalIndex = 37;     // the suite's sectional table, 37 none
  int ownership = 5, use = 0;  // as Ownership (derive_airports.h)
  bool privateUse = false;
  int airframeRepair = 0, engineRepair = 0;  // 0 unknown, 1 MAJOR, 2 MINOR, 3 NONE
  std::uint8_t fuelServices = 0;             // bits 4-7 of the services byte
  std::uint8_t jetFuels = 0;
  bool hasVariation = false;
  double variationEast = 0, variationEpoch = 0;  // degrees east positive; decimal year
};

struct SourceAirport {
  int kind = 1;  // header row: 1 land airport, 16 seaplane base, 17 heliport
  bool closed = false;
  std::string ident, name;
  long elevation = 0;
  bool tower = false;
  std::vector<SourceRunway> runways;
  std::vector<LatLon> helipads;
  std::vector<SourceFrequency> frequencies;
  std::optional<SourceAirportDetails> details;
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
  std::string state;     // the source's own state code ("AZ"); nav.dat has none
};

struct SourceFix {
  std::string ident;
  LatLon pos;
  char useType = 0;  // the source's own type code (fixType's first character), 0 without one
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
