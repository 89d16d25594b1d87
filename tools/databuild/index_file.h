#pragma once
// The text of an IdentIndex file: one line per ident in the layout of
// aerodata/record_layout.h, sorted by plain byte comparison of the ident.
#include <cstdint>
#include <string>
#include <vector>

namespace databuild {

struct IndexEntry {
  std::string ident;
  std::vector<std::int32_t> offsets;  // one, or two for apt.idx
};

// Sorts the entries; every ident must be 1-7 characters without blanks and occur once.
std::string indexFile(std::vector<IndexEntry> entries);

}  // namespace databuild
