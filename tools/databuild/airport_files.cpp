#include <algorithm>

#include "aerodata/data_files.h"
#include "aerodata/record_encode.h"
#include "aerodata/record_layout.h"
#include "tools/databuild/database_writers.h"
#include "tools/databuild/index_file.h"

namespace databuild {

namespace files = aerodata::files;

void writeAirportFiles(const std::vector<BuiltAirport>& airports, OutputFiles& out) {
  // Each file's whole room at once: a national set's would otherwise move as it grows.
  std::size_t runways = 0;
  for (const BuiltAirport& a : airports) runways += a.runways.size();
  std::string apt, rwy;
  apt.reserve(airports.size() * aerodata::layout::airport::kSize);
  rwy.reserve(runways * aerodata::layout::runway::kSize);
  std::vector<std::size_t> runwayOffset(airports.size());
  for (std::size_t i = airports.size(); i-- > 0;) {
    runwayOffset[i] = rwy.size();
    for (const aerodata::RunwayRecord& r : airports[i].runways) rwy += aerodata::encodeRunway(r);
  }
  std::vector<IndexEntry> index;
  index.reserve(airports.size());
  for (std::size_t i = 0; i < airports.size(); ++i) {
    if (!out.offsetFits(apt.size(), files::kAirportData) ||
        !out.offsetFits(runwayOffset[i], files::kRunwayData))
      return;
    index.push_back(
        {airports[i].record.ident,
         {static_cast<std::int32_t>(apt.size()), static_cast<std::int32_t>(runwayOffset[i])}});
    apt += aerodata::encodeAirport(airports[i].record);
  }
  out.add(files::kAirportIndex, indexFile(std::move(index)));
  out.add(files::kAirportData, std::move(apt));
  out.add(files::kRunwayData, std::move(rwy));
}

void writeFrequencyFiles(const std::vector<BuiltAirport>& airports, OutputFiles& out) {
  std::string dat;
  std::vector<IndexEntry> index;
  for (const BuiltAirport& a : airports) {
    if (!a.hasFrequencies) continue;
    if (!out.offsetFits(dat.size(), files::kFrequencyData)) return;
    index.push_back({a.record.ident, {static_cast<std::int32_t>(dat.size())}});
    dat += aerodata::encodeFrequencies(a.frequencies, a.record.ident);
  }
  out.add(files::kFrequencyIndex, indexFile(std::move(index)));
  out.add(files::kFrequencyData, std::move(dat));
}

}  // namespace databuild
