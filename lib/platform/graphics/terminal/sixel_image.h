#pragma once
// The frame buffer as one sixel image (libsixel): the 16 PC colours as its palette,
// scaled to the picture's size by repeating or dropping pixels.
#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics/terminal/picture_fit.h"

namespace platform::graphics {

// frame: kWidth x kHeight colour indexes. The whole escape sequence (DCS ... ST); empty
// when libsixel fails.
std::string encodeSixel(std::span<const uint8_t> frame, PictureSize picture);

}  // namespace platform::graphics
