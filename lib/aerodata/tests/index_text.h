#pragma once
// Index files for tests, written in the delivered line format.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "aerodata/record_layout.h"

struct IndexRow {
  std::string ident;
  std::int32_t offset = 0;
  std::int32_t secondOffset = 0;  // "apt.idx" only
};

// The rows sorted by ident, one line each; two offsets a line when twoOffsets.
inline std::string indexText(std::vector<IndexRow> rows, bool twoOffsets = false) {
  std::sort(rows.begin(), rows.end(),
            [](const IndexRow& a, const IndexRow& b) { return a.ident < b.ident; });
  std::string text;
  for (const IndexRow& row : rows)
    text += twoOffsets ? aerodata::layout::index::line(row.ident, {row.offset, row.secondOffset})
                       : aerodata::layout::index::line(row.ident, {row.offset});
  return text;
}
