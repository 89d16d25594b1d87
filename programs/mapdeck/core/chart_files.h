#pragma once
// The chart's own files: the cell index "apt.ldx" over the airport locations "apt.loc",
// the latitude index "nav.ldx" over the navaid locations "nav.loc". Text, whitespace-
// separated fields laid out in aerodata/chart_layout.h; the readers work on any ByteSource and
// never read past its end.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "aerodata/byte_source.h"
#include "aerodata/chart_layout.h"
#include "aerodata/data_files.h"
#include "aerodata/fatal.h"
#include "mapdeck/core/chart_field_reader.h"

namespace mapdeck {

// One airport of "apt.loc", read with "%s%f%f%d%d%d".
struct AirportLocation {
  std::string ident;  // up to 4
  float latitude = 0, longitude = 0;
  int privateFlag = 0;  // non-zero: a private airport
  int blueFlag = 0;     // non-zero: drawn in light blue
  int runwayLength = 0;
};

// One navaid of "nav.loc", read with "%s%f%f%d".
struct NavaidLocation {
  std::string ident;  // up to 3
  float latitude = 0, longitude = 0;
  int magVar = 0;
};

// The next record at the cursor; false at the end of the file or at a record that does not
// match its conversion, which ends the pass that reads it.
bool readAirportLocation(ChartFieldReader& in, AirportLocation& out);
bool readNavaidLocation(ChartFieldReader& in, NavaidLocation& out);

// Offsets in "apt.loc" of the first airport of each whole-degree cell.
class AirportCellIndex {
 public:
  static constexpr int kLatFirst = 23, kLatLast = 50;
  static constexpr int kLonFirst = 65, kLonLast = 124;

  static bool holds(int lat, int lon) {
    return lat >= kLatFirst && lat <= kLatLast && lon >= kLonFirst && lon <= kLonLast;
  }
  // Cells outside the table are ignored.
  void store(int lat, int lon, std::int32_t offset);
  // The cell's offset; nullopt outside the table.
  std::optional<std::int32_t> at(int lat, int lon) const;
  // Gives each empty cell the offset of the nearest non-empty cell west of it in its row,
  // or what the row before carried over, so reading a row from any cell reaches every
  // airport of that cell and of the cells west of it.
  void backFill();

 private:
  std::array<std::array<std::int32_t, kLonLast - kLonFirst + 1>, kLatLast - kLatFirst + 1> cells_{};
};

// Offsets in "nav.loc" of the first navaid of each whole latitude degree.
class NavaidLatIndex {
 public:
  static constexpr int kLatLast = 90;
  void store(int lat, std::int32_t offset);  // outside 0-90: ignored
  std::int32_t at(int lat) const;            // 0 (the start of the file) outside 0-90

 private:
  std::array<std::int32_t, kLatLast + 1> offsets_{};
};

// "apt.ldx" entries ("%d %d %ld") into the table, then the back-fill; "nav.ldx" entries
// ("%d %ld"). A malformed entry ends the reading; offsets outside 0 to 2^31 - 1 and cells
// outside the tables are ignored.
AirportCellIndex readAirportCellIndex(const aerodata::ByteSource& ldx);
NavaidLatIndex readNavaidLatIndex(const aerodata::ByteSource& ldx);

struct ChartIndexes {
  AirportCellIndex airports;
  NavaidLatIndex navaids;
};

// loadChartIndexes: both index files of the current directory. Fatal, status 0:
// "NO APT.LDX\n", "NO nav.ldx\n".
std::optional<aerodata::Fatal> loadChartIndexes(ChartIndexes& out);

}  // namespace mapdeck
