/*
 * Scans a cross-reference file from start to end and collects the airways listed for one navaid.
 * The overload taking a file name opens it and hands it to the other, so an empty list means no
 * matching entry and nullopt means no file.
 */
#include "mapdeck/core/cross_reference.h"

#include "common/text/data_path.h"
#include "mapdeck/core/chart_field_reader.h"

namespace mapdeck {

namespace {
// One more than a navaid ident holds, so an over-long field never equals one.
constexpr std::size_t kNavaidFieldLength = 6;
}  // namespace

std::vector<std::string> airwaysAtNavaid(const aerodata::ByteSource& xrf, std::string_view navaid) {
  std::vector<std::string> airways;
  ChartFieldReader in(xrf, 0);
  std::string ident, airway, unused, previous;
  while (in.text(ident, kNavaidFieldLength) && in.text(airway, kAirwayNameLength) &&
         in.text(unused, 0)) {
    if (ident != navaid) continue;
    if (airways.empty() || airway != previous) airways.push_back(airway);
    // Updated on matching entries only, so other navaids' entries in between do not break a run;
    // V1, V2, V1 still lists V1 twice.
    previous = airway;
  }
  return airways;
}

std::optional<std::vector<std::string>> airwaysAtNavaid(const char* file, std::string_view navaid) {
  const aerodata::FileSource xrf(common::dataFilePath(file));
  if (!xrf.isOpen()) return std::nullopt;
  return airwaysAtNavaid(xrf, navaid);
}

}  // namespace mapdeck
