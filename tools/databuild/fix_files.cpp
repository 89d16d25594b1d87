#include "aerodata/record_encode.h"
#include "tools/databuild/database_writers.h"
#include "tools/databuild/index_file.h"

namespace databuild {

void writeFixFiles(const std::vector<BuiltNavaid>& navaids,
                   const std::vector<BuiltIntersection>& intersections, OutputFiles& out) {
  std::string nav, intx;
  std::vector<IndexEntry> navIndex, intxIndex;
  for (const BuiltNavaid& n : navaids) {
    if (!out.offsetFits(nav.size(), "nav.dat")) return;
    navIndex.push_back({n.record.ident, {static_cast<std::int32_t>(nav.size())}});
    nav += aerodata::encodeNavaid(n.record);
  }
  for (const BuiltIntersection& x : intersections) {
    if (!out.offsetFits(intx.size(), "intx.dat")) return;
    intxIndex.push_back({x.record.ident, {static_cast<std::int32_t>(intx.size())}});
    intx += aerodata::encodeIntersection(x.record);
  }
  out.add("nav.idx", indexFile(std::move(navIndex)));
  out.add("nav.dat", std::move(nav));
  out.add("intx.idx", indexFile(std::move(intxIndex)));
  out.add("intx.dat", std::move(intx));
}

}  // namespace databuild
