#include "addendum/plan_form.h"

#include "platform/display/console.h"

namespace addendum {

namespace {

// The routing's first form row; the rest goes on the next.
constexpr std::size_t kRoutingRowCells = 70;

void writeAt(int col, int row, const char* format, const std::string& value) {
  platform::consoleGotoXY(col, row);
  platform::consolePrintf(format, value.c_str());
}

}  // namespace

void writeFormValues(const common::SupplementValues& v, const std::string& destinationCity) {
  writeAt(16, 4, "%-6.6s", v.planText2);
  writeAt(25, 4, "%-10.10s", v.planText1);
  writeAt(41, 4, "%-3.3s", v.figures.airspeed);
  writeAt(49, 4, "%-4.4s", v.origin);
  writeAt(60, 4, "%-4.4s", v.departureTime);
  writeAt(72, 4, "%-5.5s", v.figures.altitude);
  writeAt(6, 13, "%-4.4s", v.destination);
  writeAt(6, 14, "%-16.16s", destinationCity);
  writeAt(41, 17, "%-22.22s", v.planText3);
  writeAt(41, 18, "%-22.22s", v.planText4);
  writeAt(7, 8, "%-70.70s", v.routing);
  if (v.routing.size() > kRoutingRowCells) writeAt(7, 9, "%-70.70s", v.routing.substr(kRoutingRowCells));
}

}  // namespace addendum
