/*
 * Formats a navaid record as the lines of its box and picks the box's vertical place from the
 * pointer.
 */
#include "mapdeck/core/navaid_box_text.h"

#include "aerodata/dms.h"
#include "aerodata/variation_text.h"
#include "common/text/strfmt.h"

namespace mapdeck {

using common::strfmt;

// A pointer at 240 still puts the box at 250; 241 puts it at 10.
int navaidBoxTop(int pointerY) { return pointerY <= 240 ? 250 : 10; }

// The precisions cut long ident, name, state and type texts, which keeps the line widths bounded.
std::array<std::string, 4> navaidBoxLines(const aerodata::NavaidRecord& n) {
  return {
      strfmt("IDENT: %-.3s  FREQ: %6.2f CLASS: %c", n.ident.c_str(),
             static_cast<double>(n.frequency), n.navClass),
      strfmt("NAME: %-.19s %-2.2s", n.name.c_str(), n.state.c_str()),
      "LOC: " + aerodata::latitudeDms(n.latitude) + "N " + aerodata::longitudeDms(n.longitude) +
          "W",
      strfmt("ELE: %d MAGVAR: %s  TYPE: %-6.6s", n.elevation,
             aerodata::variationText(n.magVar).c_str(), n.navType.c_str()),
  };
}

}  // namespace mapdeck
