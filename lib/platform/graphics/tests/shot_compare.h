#pragma once
// A screenshot held against the frame it should show: each frame pixel a square of
// scale x scale window pixels in its palette colour.
#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics/tests/xwd_image.h"

// A palette colour as a screenshot gives it (0xRRGGBB); no screen colour for an index
// outside the palette.
uint32_t paletteRgb(uint8_t colour);

// Where the screenshot differs from the 640 x 480 frame of palette indexes shown at this
// scale: how many pixels and the first of them; empty when it shows exactly the frame.
std::string frameMismatch(const XwdImage& shot, std::span<const uint8_t> frame, int scale);

// The same for a frame at its own size in the top left corner of a larger shot, each colour
// channel within tolerance of the palette's (a terminal may round the colours it is sent).
std::string frameMismatchAtTopLeft(const XwdImage& shot, std::span<const uint8_t> frame,
                                   int tolerance);
