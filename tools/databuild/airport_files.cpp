#include <algorithm>

#include "aerodata/data_files.h"
#include "aerodata/record_encode.h"
#include "aerodata/record_layout.h"
#include "tools/databuild/database_writers.h"
#include "tools/databuild/index_file.h"
#include "tools/databuild/stretches.h"

namespace databuild {

namespace files = aerodata::files;

void writeAirportFiles(const std::vector<BuiltAirport>& airports, OutputFiles& out) {
  // Each file's whole room at once: a national set's would otherwise move as it grows.
  std::size_t runways = 0;
  for (const BuiltAirport& a : airports) runways += a.runways.size();
  std::string rwy;
  rwy.reserve(runways * aerodata::layout::runway::kSize);
  std::vector<std::size_t> runwayOffset(airports.size()), offsetInText(airports.size());
  for (std::size_t i = airports.size(); i-- > 0;) {
    runwayOffset[i] = rwy.size();
    for (const aerodata::RunwayRecord& r : airports[i].runways) rwy += aerodata::encodeRunway(r);
  }
  // The records and their index entries a stretch per thread, the offsets first in the
  // stretch's own text; then the texts joined in order and the offsets moved by where each
  // text begins.
  const std::size_t parts = stretchesFor(airports.size());
  std::vector<std::string> records(parts);
  std::vector<IndexEntry> index(airports.size());
  std::vector<std::size_t> stretchEnd(parts);
  inStretches(airports.size(), parts, [&](std::size_t part, std::size_t from, std::size_t to) {
    std::string& text = records[part];
    text.reserve((to - from) * aerodata::layout::airport::kSize);
    for (std::size_t i = from; i < to; ++i) {
      index[i].ident = airports[i].record.ident;
      index[i].offsets = {0, static_cast<std::int32_t>(runwayOffset[i])};
      offsetInText[i] = text.size();
      text += aerodata::encodeAirport(airports[i].record);
    }
    stretchEnd[part] = to;
  });
  std::string apt;
  std::size_t size = 0;
  for (const std::string& text : records) size += text.size();
  apt.reserve(size);
  for (std::size_t part = 0, i = 0; part < parts; ++part) {
    for (; i < stretchEnd[part]; ++i) {
      const std::size_t offset = apt.size() + offsetInText[i];
      if (!out.offsetFits(offset, files::kAirportData) ||
          !out.offsetFits(runwayOffset[i], files::kRunwayData))
        return;
      index[i].offsets[0] = static_cast<std::int32_t>(offset);
    }
    apt += records[part];
    std::string().swap(records[part]);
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
