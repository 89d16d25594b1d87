#pragma once
#include <cstddef>
#include <string>

#include "plandesk/altitude_advice.h"

namespace plandesk {

// planSummary (Alt-Z, and the first step of F2, F3, F6, F9, F10): looks both airports up,
// shows their data on rows 10-13, and the direct distance, course, time and fuel on row 16:
// Shown. UnknownIdent when an ident is unknown (its field is then marked). A database file
// that cannot be read is said on row 25 and gives Faulted; the form stays as typed.
// Shown also gives the direct flight to `flown` when one is asked for.
enum class Summary { Shown, UnknownIdent, Faulted };
Summary planSummary(DirectFlight* flown = nullptr);

// The text, or width stars when it does not fit the cells it is shown in.
std::string fitted(const std::string& text, size_t width);

}  // namespace plandesk
