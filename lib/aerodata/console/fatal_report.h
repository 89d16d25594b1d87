#pragma once
// A look-up's failure shown on the console, for the programs that end on it.
#include "aerodata/fatal.h"

namespace aerodata {

// Shows the message on the error output at row 25, column 1, as the words the program ends
// with (platform/display/last_words.h).
void reportFatal(const Fatal& fatal);

// Shows the message and ends the program with its status.
[[noreturn]] void endProgram(const Fatal& fatal);

}  // namespace aerodata
