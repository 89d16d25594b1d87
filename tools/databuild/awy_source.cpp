// awy.dat (X-Plane 640 format): one undirected segment per line, "fix1 lat1 lon1 fix2 lat2
// lon2 level base top names", level 1 low and 2 high, names joined by '-' ("V16-V21").
#include <cstdint>
#include <string_view>

#include "common/text/number_text.h"
#include "tools/databuild/line_source.h"
#include "tools/databuild/source_parsers.h"
#include "tools/databuild/source_text.h"

namespace databuild {

ParseResult readAirwaySource(const std::string& path, std::vector<SourceSegment>& out) {
  ParseResult result;
  LineSource source(path);
  if (!source.isOpen()) return {false, source.error(), 0};
  std::string_view line;
  std::string_view t[12];
  while (source.next(line)) {
    std::size_t n = splitTokens(line, t, 12);
    if (n == 0) continue;
    if (n == 1 && t[0] == "99") break;
    if (n < 10) {
      if (n >= 2 && t[1] != "Version" && t[0] != "I" && t[0] != "A") ++result.skipped;
      continue;
    }
    double lat1, lon1, lat2, lon2;
    std::int32_t level;
    if (!common::wholeReal(t[1], lat1) || !common::wholeReal(t[2], lon1) ||
        !common::wholeReal(t[4], lat2) || !common::wholeReal(t[5], lon2) ||
        !common::wholeInteger(t[6], level) || !validPosition(lat1, lon1) ||
        !validPosition(lat2, lon2)) {
      if (t[1] != "Version") ++result.skipped;
      continue;
    }
    SourceSegment s;
    s.fix1 = std::string(t[0]);
    s.fix2 = std::string(t[3]);
    s.pos1 = {lat1, lon1};
    s.pos2 = {lat2, lon2};
    s.level = level;
    std::string_view names = t[9];
    while (!names.empty()) {
      std::size_t dash = names.find('-');
      std::string_view name = names.substr(0, dash);
      if (!name.empty()) s.airways.emplace_back(name);
      if (dash == std::string_view::npos) break;
      names.remove_prefix(dash + 1);
    }
    out.push_back(std::move(s));
  }
  if (!source.error().empty()) return {false, source.error(), result.skipped};
  result.records = out.size() + result.skipped;
  return result;
}

}  // namespace databuild
