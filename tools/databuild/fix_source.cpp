// fix.dat (X-Plane 600 format): "latitude longitude ident" per line; later formats add
// region columns after the ident, which are ignored.
#include <string_view>

#include "common/text/number_text.h"
#include "tools/databuild/line_source.h"
#include "tools/databuild/source_parsers.h"
#include "tools/databuild/source_text.h"

namespace databuild {

ParseResult readFixSource(const std::string& path, std::vector<SourceFix>& out) {
  ParseResult result;
  LineSource source(path);
  if (!source.isOpen()) return {false, source.error(), 0};
  std::string_view line;
  std::string_view t[4];
  while (source.next(line)) {
    std::size_t n = splitTokens(line, t, 4);
    if (n == 0) continue;
    if (n == 1 && t[0] == "99") break;
    double lat, lon;
    if (n < 3 || !common::wholeReal(t[0], lat) || !common::wholeReal(t[1], lon)) {
      if (n >= 2 && t[1] != "Version" && t[0] != "I" && t[0] != "A") ++result.skipped;
      continue;
    }
    if (!validPosition(lat, lon)) {
      ++result.skipped;
      continue;
    }
    out.push_back({std::string(t[2]), {lat, lon}});
  }
  if (!source.error().empty()) return {false, source.error(), result.skipped};
  result.records = out.size() + result.skipped;
  return result;
}

}  // namespace databuild
