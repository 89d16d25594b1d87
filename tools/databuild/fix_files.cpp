#include "aerodata/data_files.h"
#include "aerodata/record_encode.h"
#include "tools/databuild/database_writers.h"
#include "tools/databuild/index_file.h"

namespace databuild {

namespace files = aerodata::files;

void writeFixFiles(const std::vector<BuiltNavaid>& navaids,
                   const std::vector<BuiltIntersection>& intersections, OutputFiles& out) {
  std::string nav, intx;
  std::vector<IndexEntry> navIndex, intxIndex;
  for (const BuiltNavaid& n : navaids) {
    if (!out.offsetFits(nav.size(), files::kNavaidData)) return;
    navIndex.push_back({n.record.ident, {static_cast<std::int32_t>(nav.size())}});
    nav += aerodata::encodeNavaid(n.record);
  }
  for (const BuiltIntersection& x : intersections) {
    if (!out.offsetFits(intx.size(), files::kIntersectionData)) return;
    intxIndex.push_back({x.record.ident, {static_cast<std::int32_t>(intx.size())}});
    intx += aerodata::encodeIntersection(x.record);
  }
  out.add(files::kNavaidIndex, indexFile(std::move(navIndex)));
  out.add(files::kNavaidData, std::move(nav));
  out.add(files::kIntersectionIndex, indexFile(std::move(intxIndex)));
  out.add(files::kIntersectionData, std::move(intx));
}

}  // namespace databuild
