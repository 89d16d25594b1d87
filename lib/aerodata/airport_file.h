#pragma once
// The airport database: "apt.idx", "apt.dat" (AirportRecord) and "rwy.dat" (RunwayRecord).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "aerodata/byte_source.h"
#include "aerodata/data_files.h"
#include "aerodata/fatal.h"
#include "aerodata/record_layout.h"
#include "aerodata/record_lookup.h"

namespace aerodata {

// "apt.dat", shared by the look-up and the pattern search.
inline constexpr DatabaseFile kAirportDataFile{files::kAirportData, "Unable to open apt.dat\n", 0};

struct AirportRecord {
  std::string ident;  // up to 4
  std::string name;   // up to 42
  std::string city;   // up to 26
  std::string fss;    // up to 3
  std::int8_t magVar = 0;
  std::uint8_t sectionalIndex = 0;
  std::uint8_t stateIndex = 0;
  float latitude = 0, longitude = 0;
  float ctaf = 0;
  std::int16_t elevation = 0;
  std::uint8_t usage = 0;
  std::uint8_t services = 0;
  std::uint8_t jetFuels = 0;
};

struct RunwayRecord {
  std::string airportIdent;  // up to 4
  std::string runwayIdent;   // up to 7
  std::string surface;       // up to 12
  std::string lights;        // up to 5
  std::string nearNavaid;    // up to 10
  std::string farNavaid;     // up to 26; displays show 11
  std::int16_t length = 0;
  std::int16_t width = 0;
};

// The runways of the airport last looked up.
struct RunwayList {
  static constexpr int kCapacity = 9;
  std::array<RunwayRecord, kCapacity> entries;
  int count = 0;
};

// The airport last found, with its runways.
struct LoadedAirport {
  AirportRecord airport;
  RunwayList runways;
};

AirportRecord decodeAirport(const unsigned char (&bytes)[layout::airport::kSize]);
RunwayRecord decodeRunway(const unsigned char (&bytes)[layout::runway::kSize]);

// Loads the airport at aptOffset of apt and its runways from rwyOffset of rwy: at most
// maxRunways (1 to 9; the chart keeps 7) consecutive records whose airport ident begins with
// the ident. Fatal, out unchanged: "Database fault: apt.dat is damaged" (0) when apt holds
// no whole record at the offset, the same for "rwy.dat" when the runway offset lies past its
// end or a runway record is cut short.
Lookup loadAirport(const ByteSource& apt, const ByteSource& rwy, std::string_view ident,
                   std::int32_t aptOffset, std::int32_t rwyOffset, LoadedAirport& out,
                   int maxRunways = RunwayList::kCapacity);

// findAirport: looks the ident up in "apt.idx" and loads the airport and its runway list into
// out, which keeps the last airport found. Fatal: "Cant open apt.idx\n" (255),
// "Unable to open apt.dat\n" (0), "Unable to open rwy.dat\n" (0), and the faults of
// loadAirport.
Lookup findAirport(std::string_view ident, LoadedAirport& out,
                   int maxRunways = RunwayList::kCapacity);

// airportExists: whether the ident is in "apt.idx". Fatal: "Cant open apt.idx\n" (255).
Lookup airportExists(std::string_view ident);

}  // namespace aerodata
