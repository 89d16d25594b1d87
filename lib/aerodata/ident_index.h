#pragma once
// IdentIndex: the sorted, fixed-length-line ".idx" files, searched on disk per look-up.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "aerodata/byte_source.h"
#include "aerodata/fatal.h"
#include "common/text/input_file.h"

namespace aerodata {

// Longest index line the search accepts; an index whose first line is longer (or has no
// line end) holds nothing. Real lines are about 20 bytes.
inline constexpr std::size_t kMaxIndexLine = 256;

struct IndexEntry {
  std::int32_t offset = -1;        // into the matching data file
  std::int32_t secondOffset = -1;  // "apt.idx" only: the first runway in "rwy.dat"
};

// The look-up on an opened index. offsetsPerLine is 2 for "apt.idx", else 1. A line that
// matches but whose offsets do not read as signed 32-bit numbers counts as not found.
std::optional<IndexEntry> searchIdentIndex(const ByteSource& index, std::string_view ident,
                                           int offsetsPerLine = 1);

struct IndexFileSearch {
  bool opened = false;
  common::OpenFailure failure;  // why the index did not open
  bool cut = false;             // opened, but empty or its last line cut short: not searched
  std::optional<IndexEntry> entry;
};

// Opens the index file, searches it and closes it again.
IndexFileSearch searchIdentIndexFile(const std::string& indexFile, std::string_view ident,
                                     int offsetsPerLine = 1);

struct IdentLookup {
  std::int32_t offset = -1;  // -1: not in the index
  std::optional<Fatal> fatal;
};

// findIdent as the route builder and the chart's airway overlays use it: the offset stored
// for the ident, or -1. The ident is compared byte for byte (callers upper-case it). An
// index that cannot be opened ends the program: "Can't open %s, err=%d", status 255 ("%s: not
// a regular file" for a directory, FIFO or device).
IdentLookup findIdent(std::string_view ident, const std::string& indexFile);

}  // namespace aerodata
