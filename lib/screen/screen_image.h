#pragma once
// Screen images: ".scd" files of exactly 3840 bytes, no header, rows 1-24 in the cell-buffer
// layout (character, attribute; row after row). Row 25 is not part of an image.
#include <array>
#include <cstddef>
#include <cstdint>

namespace screen {

constexpr int kImageRows = 24;
constexpr std::size_t kScreenImageBytes = kImageRows * 80 * 2;

using ScreenImage = std::array<uint8_t, kScreenImageBytes>;

// Reads up to 3840 bytes of the file into image; a shorter file leaves the rest of the
// buffer as it was (so a program's static buffer shows what it held before, zeros the
// first time). False when the file cannot be opened (the buffer is then untouched).
bool ReadScreenImage(const char* name, ScreenImage& image);

// Copies all 3840 bytes of image to rows 1-24; row 25 stays.
void ShowScreenImage(const ScreenImage& image);

// ReadScreenImage, then ShowScreenImage of the whole buffer when the file was opened.
// The reaction to a missing file is the caller's.
bool LoadScreenImage(const char* name, ScreenImage& image);
// The same with the library's own static buffer, shared by every call of the program.
bool LoadScreenImage(const char* name);

}  // namespace screen
