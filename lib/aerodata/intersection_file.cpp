/*
 * Turns a 39-byte record of "intx.dat" into an IntersectionRecord and reads one at an offset the
 * caller already holds; no index is searched here.
 */
#include "aerodata/intersection_file.h"

#include "aerodata/byte_order.h"
#include "aerodata/data_files.h"
#include "aerodata/record_lookup.h"

namespace aerodata {

namespace {

namespace intx = layout::intersection;

constexpr DatabaseFile kData{files::kIntersectionData, "Can't open intx.dat", 255};

}  // namespace

IntersectionRecord decodeIntersection(const unsigned char (&b)[intx::kSize]) {
  IntersectionRecord r;
  r.ident = bytes::getText(b, intx::ident);
  r.fixType = bytes::getText(b, intx::fixType);
  r.latitude = bytes::getF32(b + intx::latitude.offset);
  r.longitude = bytes::getF32(b + intx::longitude.offset);
  r.description = bytes::getText(b, intx::description);
  return r;
}

// out keeps its old value when the file does not open or holds fewer than 39 bytes from offset on.
Lookup readIntersection(std::int32_t offset, IntersectionRecord& out) {
  return readRecordAt(kData, offset, decodeIntersection, out);
}

}  // namespace aerodata
