#pragma once
// The shell's airport look-ups: the last airport found stays in one shell-wide record.
#include <string>

#include "aerodata/airport_file.h"

namespace plandesk {

// findAirport on the ident. Found: the record is currentAirport(). A database file that
// cannot be read is said (sayDatabaseFault) and gives Faulted: the planner never ends on it,
// for the typed plan lives only on the screen.
enum class AirportFound { Found, Unknown, Faulted };
AirportFound lookUpAirport(const std::string& ident);
// findAirport on the ident into the same record, its failure returned, not said.
aerodata::Lookup findAirportRecord(const std::string& ident);
// A database file that could not be read, said on row 25 over the form until a key; the
// cursor goes home.
void sayDatabaseFault(const aerodata::Fatal& fatal);
const aerodata::LoadedAirport& currentAirport();

// Paints the field's first four cells white on red, blinking.
void markBadIdent(int field);

// The two-letter state code of the airport ("" when the table has none).
std::string stateCode(const aerodata::AirportRecord& airport);

}  // namespace plandesk
