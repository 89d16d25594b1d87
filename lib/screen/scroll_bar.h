#pragma once
// Scroll bars drawn in a window's border: arrows at both ends, a track between them and a
// thumb at position / total of the track. A position outside 0..total is kept to it.
#include <cstdint>

#include "screen/window.h"

namespace screen {

// In the right border column, from top + 1 to bottom - 1.
void DrawVScrollBar(const WindowRect& window, long position, long total, uint8_t attr);
// In the bottom border row, from left + 1 to right - 1.
void DrawHScrollBar(const WindowRect& window, long position, long total, uint8_t attr);

}  // namespace screen
