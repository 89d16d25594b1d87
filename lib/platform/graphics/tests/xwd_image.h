#pragma once
// Screenshots as `xwd` writes them (X Window Dump, version 7): the header in big-endian
// order, the colour map, then the pixels in the server's byte order. Only true-colour
// images of 24 or 32 bits a pixel, which is what a 24-bit screen gives.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct XwdImage {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB, row after row
  uint32_t at(int x, int y) const { return rgb[size_t(y) * width + x]; }
  bool operator==(const XwdImage&) const = default;
};

// False with error set when the bytes are no such image or end early.
bool readXwd(std::string_view bytes, XwdImage& image, std::string& error);
