#pragma once
// Parsers of the five sources. Each reads one file whole; a line that does not have the
// fields its row needs is skipped (counted in skipped), so no content can stop or crash a
// build. They return false with a message only when the file cannot be read.
#include <cstddef>
#include <string>
#include <vector>

#include "tools/databuild/source_records.h"

namespace databuild {

struct ParseResult {
  bool ok = true;
  std::string error;
  std::size_t skipped = 0;  // lines that were not understood
  std::size_t records = 0;  // lines read for their content, understood or not
};

// versionLine, when given, receives the file's version line (the one naming its data cycle).
ParseResult readAirportSource(const std::string& path, std::vector<SourceAirport>& out,
                              std::string* versionLine = nullptr);
ParseResult readNavaidSource(const std::string& path, std::vector<SourceNavaid>& out);
ParseResult readFixSource(const std::string& path, std::vector<SourceFix>& out);
ParseResult readAirwaySource(const std::string& path, std::vector<SourceSegment>& out);
ParseResult readCitySource(const std::string& path, std::vector<CityRow>& out);

}  // namespace databuild
