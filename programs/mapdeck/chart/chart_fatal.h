#pragma once
// The chart's fatal errors: out of graphics, the message on the error output, the list of
// shown airways deleted, and the program ends with the failure's status.
#include "aerodata/fatal.h"

namespace mapdeck {

[[noreturn]] void chartFatal(const aerodata::Fatal& fatal);

}  // namespace mapdeck
