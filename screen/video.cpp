#include "screen/video.h"

#include "platform/display.h"

void VideoInit() { platform::displayAttach(); }
