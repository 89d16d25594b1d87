/*
 * Decodes the 49-byte records of "nav.dat" and offers two ways to reach one: by an offset already
 * known, or by ident through "nav.idx". Both end in the same decoder and differ in the message for
 * a data file that cannot be opened.
 */
#include "aerodata/navaid_file.h"

#include "aerodata/byte_order.h"
#include "aerodata/data_files.h"
#include "aerodata/record_lookup.h"

namespace aerodata {
namespace {

namespace nav = layout::navaid;

constexpr DatabaseFile kIndex{files::kNavaidIndex, "Cant open nav.idx\n", 255};
// The chart's navaid box and the route builder report a missing "nav.dat" differently.
constexpr DatabaseFile kDataForBox{files::kNavaidData, "NAV.DAT UNREADABLE", 255};
constexpr DatabaseFile kData{files::kNavaidData, "Can't open nav.dat", 255};

}  // namespace

NavaidRecord decodeNavaid(const unsigned char (&b)[nav::kSize]) {
  NavaidRecord r;
  r.ident = bytes::getText(b, nav::ident);
  r.name = bytes::getText(b, nav::name);
  r.state = bytes::getText(b, nav::state);
  r.navClass = static_cast<char>(b[nav::navClass.offset]);
  r.navType = bytes::getText(b, nav::navType);
  // Read as a signed byte, so 0xF2 would give -14.
  r.magVar = bytes::getI8(b + nav::magVar.offset);
  r.latitude = bytes::getF32(b + nav::latitude.offset);
  r.longitude = bytes::getF32(b + nav::longitude.offset);
  r.frequency = bytes::getF32(b + nav::frequency.offset);
  r.elevation = bytes::getI16(b + nav::elevation.offset);
  return r;
}

Lookup readNavaid(std::int32_t offset, NavaidRecord& out) {
  return readRecordAt(kData, offset, decodeNavaid, out);
}

// An ident missing from the index gives neither found nor fatal, and "nav.dat" is then not opened.
Lookup findIdent(std::string_view ident, NavaidRecord& out) {
  return findRecord(kIndex, kDataForBox, ident, decodeNavaid, out);
}

}  // namespace aerodata
