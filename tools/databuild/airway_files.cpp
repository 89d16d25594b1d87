#include "aerodata/data_files.h"
#include "aerodata/record_layout.h"
#include "tools/databuild/database_writers.h"
#include "tools/databuild/index_file.h"

namespace databuild {

namespace files = aerodata::files;

void writeAirwayFiles(const std::vector<BuiltAirway>& airways, OutputFiles& out) {
  std::string low, jet;
  std::vector<IndexEntry> lowIndex, jetIndex;
  for (const BuiltAirway& airway : airways) {
    std::string& dat = airway.jet ? jet : low;
    if (!out.offsetFits(dat.size(), airway.jet ? files::kJetAirwayData : files::kLowAirwayData))
      return;
    (airway.jet ? jetIndex : lowIndex)
        .push_back({airway.name, {static_cast<std::int32_t>(dat.size())}});
    for (const auto& piece : airway.pieces)
      for (const AirwayFix& f : piece)
        dat += aerodata::layout::airway::line(airway.name, f.ident, static_cast<float>(f.pos.lat),
                                              static_cast<float>(-f.pos.lon), f.navFlag);
  }
  out.add(files::kLowAirwayIndex, indexFile(std::move(lowIndex)));
  out.add(files::kLowAirwayData, std::move(low));
  out.add(files::kJetAirwayIndex, indexFile(std::move(jetIndex)));
  out.add(files::kJetAirwayData, std::move(jet));
}

}  // namespace databuild
