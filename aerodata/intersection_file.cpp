#include "aerodata/intersection_file.h"

#include "aerodata/byte_order.h"
#include "aerodata/byte_source.h"

namespace aerodata {

namespace intx = layout::intersection;

IntersectionRecord decodeIntersection(const unsigned char (&b)[intx::kSize]) {
  IntersectionRecord r;
  r.ident = bytes::getText(b, intx::ident);
  r.fixType = bytes::getText(b, intx::fixType);
  r.latitude = bytes::getF32(b + intx::latitude.offset);
  r.longitude = bytes::getF32(b + intx::longitude.offset);
  r.description = bytes::getText(b, intx::description);
  return r;
}

Lookup readIntersection(std::int32_t offset, IntersectionRecord& out) {
  Lookup result;
  FileSource data("intx.dat");
  if (!data.isOpen()) {
    result.fatal = Fatal{"Can't open intx.dat", 255};
    return result;
  }
  unsigned char record[intx::kSize];
  if (data.readExact(offset, record, sizeof record)) {
    out = decodeIntersection(record);
    result.found = true;
  }
  return result;
}

}  // namespace aerodata
