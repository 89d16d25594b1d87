#include "addendum/plan_form.h"

#include <algorithm>
#include <string>

#include "platform/display/console.h"

namespace addendum {

namespace {

// The routing's cells on each form row. The form has three blank rows for it (7-9); the
// routing starts on row 8, or on row 7 when it needs all three.
constexpr std::size_t kRoutingRowCells = 70;
constexpr int kRoutingRow = 8;
constexpr int kRoutingRows = 3;

void writeAt(int col, int row, const char* format, const std::string& value) {
  platform::consoleGotoXY(col, row);
  platform::consolePrintf(format, value.c_str());
}

void writeRouting(const std::string& routing) {
  const int rows = static_cast<int>((routing.size() + kRoutingRowCells - 1) / kRoutingRowCells);
  const int firstRow = rows < kRoutingRows ? kRoutingRow : kRoutingRow + 2 - kRoutingRows;
  for (int k = 0; k < std::max(rows, 1) && k < kRoutingRows; ++k)
    writeAt(7, firstRow + k, "%-70.70s",
            routing.substr(std::min(routing.size(), k * kRoutingRowCells)));
}

}  // namespace

void writeFormValues(const common::SupplementValues& v, const std::string& destinationCity) {
  using common::departureTimeAsTyped, common::planTextAsTyped;
  writeAt(16, 4, "%-6.6s", planTextAsTyped(v.planText2));
  writeAt(25, 4, "%-10.10s", planTextAsTyped(v.planText1));
  writeAt(41, 4, "%-3.3s", v.figures.airspeed);
  writeAt(49, 4, "%-4.4s", v.origin);
  writeAt(60, 4, "%-4.4s", departureTimeAsTyped(v.departureTime));
  writeAt(72, 4, "%-5.5s", v.figures.altitude);
  writeAt(6, 13, "%-4.4s", v.destination);
  writeAt(6, 14, "%-16.16s", destinationCity);
  writeAt(41, 17, "%-22.22s", planTextAsTyped(v.planText3));
  writeAt(41, 18, "%-22.22s", planTextAsTyped(v.planText4));
  writeRouting(v.routing.empty() ? std::string("DCT") : v.routing);
}

}  // namespace addendum
