#include "plandesk/airport_lookup.h"

#include "aerodata/decode_tables.h"
#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/notice_box.h"
#include "plandesk/shell_output.h"
#include "screen/cells.h"

using screen::PaintRun;

namespace plandesk {

namespace {
aerodata::LoadedAirport gAirport;
}

aerodata::Lookup findAirportRecord(const std::string& ident) {
  return aerodata::findAirport(ident, gAirport);
}

AirportFound lookUpAirport(const std::string& ident) {
  const aerodata::Lookup result = findAirportRecord(ident);
  if (result.fatal) {
    sayDatabaseFault(*result.fatal);
    return AirportFound::Faulted;
  }
  return result.found ? AirportFound::Found : AirportFound::Unknown;
}

void sayDatabaseFault(const aerodata::Fatal& fatal) {
  std::string_view text = fatal.message;
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  showRow25Notice(text);
  homeField();
}

const aerodata::LoadedAirport& currentAirport() { return gAirport; }

void markBadIdent(int field) {
  const FormField& f = formField(field);
  PaintRun(f.row, f.firstCol, 0, kBadIdentFg, kBadIdentBg, 4);
}

std::string stateCode(const aerodata::AirportRecord& airport) {
  return aerodata::stateText(airport.stateIndex);
}

}  // namespace plandesk
