#pragma once
// The navaid database: "nav.idx" and "nav.dat" (NavaidRecord).
#include <cstdint>
#include <string>
#include <string_view>

#include "aerodata/fatal.h"
#include "aerodata/record_layout.h"

namespace aerodata {

struct NavaidRecord {
  std::string ident;  // up to 3
  std::string name;   // up to 19, blank-padded in the file
  std::string state;  // up to 2
  char navClass = ' ';
  std::string navType;  // up to 6, blank-padded in the file
  std::int8_t magVar = 0;
  float latitude = 0, longitude = 0;
  float frequency = 0;
  std::int16_t elevation = 0;
};

NavaidRecord decodeNavaid(const unsigned char (&bytes)[layout::navaid::kSize]);

// readNavaid: the record at offset of "nav.dat". Fatal: "Can't open nav.dat" (255);
// "Database fault: nav.dat is damaged" (255) when the file holds no whole record there.
Lookup readNavaid(std::int32_t offset, NavaidRecord& out);

// findIdent as the chart's navaid box uses it: looks the ident up in "nav.idx" and reads the
// record at once. Fatal: "Cant open nav.idx\n" (255), "NAV.DAT UNREADABLE" (255), and the
// damaged "nav.dat" as above.
Lookup findIdent(std::string_view ident, NavaidRecord& out);

}  // namespace aerodata
