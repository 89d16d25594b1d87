#pragma once
// Start-up: the title image while the other two images load, the plan form, the warning of a
// data cycle too old (data_cycle_notice.h), the defaults, the cursor on field 0 and the
// mouse. Ends the program (status 0) when an image is missing.
#include "screen/screen_image.h"

namespace plandesk {

void startUp();

// The background of the airport data page, read at start-up and kept for the whole run.
const screen::ScreenImage& airportPageImage();

}  // namespace plandesk
