#pragma once
// The readable text form of a screen image (see data/screens/README.md): the characters of
// rows 1-24 as UTF-8 glyphs of code page 437, a layer of attribute keys, and a legend that
// gives each key its attribute.
#include <string>
#include <string_view>

#include "screen/screen_image.h"

struct SourceError {
  int line = 0;  // 1-based line of the source, 0 when it concerns the whole file
  std::string message;
};

// Compiles the text into the 3840 image bytes. On failure image is unspecified and error
// tells where and why.
bool parseImageSource(std::string_view text, screen::ScreenImage& image, SourceError& error);

// The text form of an image; parseImageSource of it gives back the same bytes.
std::string formatImageSource(const screen::ScreenImage& image);
