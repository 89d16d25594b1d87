#include "screen/video.h"

#include "platform/display/display.h"

void VideoInit() { platform::displayAttach(); }
