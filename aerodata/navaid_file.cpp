#include "aerodata/navaid_file.h"

#include "aerodata/byte_order.h"
#include "aerodata/byte_source.h"
#include "aerodata/ident_index.h"

namespace aerodata {
namespace {

namespace nav = layout::navaid;

// Reads the record at offset of an opened "nav.dat" into out.
bool readRecord(const ByteSource& data, std::int32_t offset, NavaidRecord& out) {
  unsigned char record[nav::kSize];
  if (!data.readExact(offset, record, sizeof record)) return false;
  out = decodeNavaid(record);
  return true;
}

}  // namespace

NavaidRecord decodeNavaid(const unsigned char (&b)[nav::kSize]) {
  NavaidRecord r;
  r.ident = bytes::getText(b, nav::ident);
  r.name = bytes::getText(b, nav::name);
  r.state = bytes::getText(b, nav::state);
  r.navClass = static_cast<char>(b[nav::navClass.offset]);
  r.navType = bytes::getText(b, nav::navType);
  r.magVar = bytes::getI8(b + nav::magVar.offset);
  r.latitude = bytes::getF32(b + nav::latitude.offset);
  r.longitude = bytes::getF32(b + nav::longitude.offset);
  r.frequency = bytes::getF32(b + nav::frequency.offset);
  r.elevation = bytes::getI16(b + nav::elevation.offset);
  return r;
}

Lookup readNavaid(std::int32_t offset, NavaidRecord& out) {
  Lookup result;
  FileSource data("nav.dat");
  if (!data.isOpen())
    result.fatal = Fatal{"Can't open nav.dat", 255};
  else
    result.found = readRecord(data, offset, out);
  return result;
}

Lookup findIdent(std::string_view ident, NavaidRecord& out) {
  Lookup result;
  IndexFileSearch search = searchIdentIndexFile("nav.idx", ident);
  if (!search.opened) {
    result.fatal = Fatal{"Cant open nav.idx\n", 255};
    return result;
  }
  if (!search.entry) return result;
  FileSource data("nav.dat");
  if (!data.isOpen())
    result.fatal = Fatal{"NAV.DAT UNREADABLE", 255};
  else
    result.found = readRecord(data, search.entry->offset, out);
  return result;
}

}  // namespace aerodata
