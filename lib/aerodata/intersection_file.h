#pragma once
// The intersection database: "intx.idx" and "intx.dat" (IntersectionRecord).
#include <cstdint>
#include <string>

#include "aerodata/fatal.h"
#include "aerodata/record_layout.h"

namespace aerodata {

struct IntersectionRecord {
  std::string ident;    // 5
  std::string fixType;  // up to 2
  float latitude = 0, longitude = 0;
  std::string description;  // up to 24
};

IntersectionRecord decodeIntersection(const unsigned char (&bytes)[layout::intersection::kSize]);

// readIntersection: the record at offset of "intx.dat". Fatal: "Can't open intx.dat" (255);
// "Database fault: intx.dat is damaged" (255) when the file holds no whole record there.
Lookup readIntersection(std::int32_t offset, IntersectionRecord& out);

}  // namespace aerodata
