#pragma once
// The text-screen library: everything a text-mode program of the suite draws and reads with.
#include "screen/cells.h"
#include "screen/console_ops.h"
#include "screen/cursor.h"
#include "screen/input_field.h"
#include "screen/keys.h"
#include "screen/menu.h"
#include "screen/mouse.h"
#include "screen/screen_image.h"
#include "screen/screen_start.h"
#include "screen/scroll_bar.h"
#include "screen/video.h"
#include "screen/window.h"

namespace screen {}  // namespace screen
