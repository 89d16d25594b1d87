// nav.dat (X-Plane 810 format; 1100 and later carry two region columns before the name):
// NDBs (row 2), VORs (row 3) and standalone DMEs/TACANs (row 13). The last word of the name
// column is the navaid's type word.
#include <cstdint>
#include <string_view>

#include "common/text/number_text.h"
#include "tools/databuild/line_source.h"
#include "tools/databuild/source_parsers.h"
#include "tools/databuild/source_text.h"

namespace databuild {

ParseResult readNavaidSource(const std::string& path, std::vector<SourceNavaid>& out) {
  ParseResult result;
  LineSource source(path);
  if (!source.isOpen()) return {false, source.error(), 0};
  std::string_view line;
  std::string_view t[40];
  std::size_t nameColumn = 8;
  while (source.next(line)) {
    std::size_t n = splitTokens(line, t, 40);
    if (n == 0) continue;
    std::int32_t row;
    if (!common::wholeInteger(t[0], row)) continue;  // "I"/"A" and text lines
    if (n >= 2 && t[1] == "Version") {
      if (row >= 1100) nameColumn = 10;
      continue;
    }
    if (row == 99) break;
    if (row != 2 && row != 3 && row != 13) continue;
    double lat, lon, frequency, variation;
    std::int32_t elevation, range;
    if (n < nameColumn + 1 || !common::wholeReal(t[1], lat) || !common::wholeReal(t[2], lon) ||
        !validPosition(lat, lon) || !common::wholeInteger(t[3], elevation) ||
        !common::wholeReal(t[4], frequency) || !common::wholeInteger(t[5], range) ||
        !common::wholeReal(t[6], variation)) {
      ++result.skipped;
      continue;
    }
    SourceNavaid v;
    v.row = row;
    v.pos = {lat, lon};
    v.elevation = elevation;
    v.frequency = frequency;
    v.range = range;
    v.variation = variation;
    v.ident = std::string(t[7]);
    v.typeWord = std::string(t[n - 1]);
    v.name = joinTokens(t, nameColumn, n - 1);
    out.push_back(std::move(v));
  }
  if (!source.error().empty()) return {false, source.error(), result.skipped};
  result.records = out.size() + result.skipped;
  return result;
}

}  // namespace databuild
