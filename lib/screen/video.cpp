/*
 * Sets up the display through one call to the platform.
 */
#include "screen/video.h"

#include "platform/display/display.h"

namespace screen {

void VideoInit() { platform::displayAttach(); }

}  // namespace screen
