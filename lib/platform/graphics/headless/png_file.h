#pragma once
// The frame buffer as an 8-bit RGB PNG file, in the 16 PC colours.
#include <cstdint>
#include <span>
#include <string>

namespace platform::graphics {

// frame: kWidth x kHeight colour indexes. The file is replaced whole or not at all; false
// with error set ("Cannot write PATH: reason") when it cannot be written.
bool writePng(const std::string& path, std::span<const uint8_t> frame, std::string& error);

}  // namespace platform::graphics
