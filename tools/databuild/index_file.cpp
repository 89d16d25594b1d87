#include "tools/databuild/index_file.h"

#include <algorithm>

#include "aerodata/record_layout.h"

namespace databuild {

std::string indexFile(std::vector<IndexEntry> entries) {
  // The airports come sorted already: then a check is all it takes.
  auto byIdent = [](const IndexEntry& a, const IndexEntry& b) { return a.ident < b.ident; };
  if (!std::is_sorted(entries.begin(), entries.end(), byIdent))
    std::sort(entries.begin(), entries.end(), byIdent);
  std::string out;
  out.reserve(entries.size() * aerodata::layout::index::lineLength(
                                   entries.empty() ? 0 : entries.front().offsets.size()));
  for (const IndexEntry& e : entries) {
    std::string line;
    if (e.offsets.size() == 2)
      line = aerodata::layout::index::line(e.ident, {e.offsets[0], e.offsets[1]});
    else
      line = aerodata::layout::index::line(e.ident, {e.offsets.empty() ? 0 : e.offsets[0]});
    out += line;
  }
  return out;
}

}  // namespace databuild
