#pragma once
// Call BRIEFER: sets the modem up, dials, and runs the terminal until the End key, logging
// every byte received to the session log; then hangs up and resets the modem.

namespace briefer {

void callBriefer();

}  // namespace briefer
