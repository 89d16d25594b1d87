/*
 * Encodes a frame of palette indexes as a PNG in memory, then hands the finished bytes to the file
 * writer in one call. writePng checks the frame size first, because the encoder walks rows through
 * a bare pointer with no length. The indexes are expanded to RGB, and libpng's output grows a
 * vector through the append callback, so a failed encoding never reaches the path.
 */
#include "platform/graphics/headless/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string_view>
#include <vector>

#include "common/text/file_io.h"
#include "platform/graphics/graphics.h"

namespace platform::graphics {

namespace {

std::vector<uint8_t> rgbRows(std::span<const uint8_t> frame) {
  std::vector<uint8_t> rgb;
  rgb.reserve(frame.size() * 3);
  for (uint8_t index : frame) {
    // The mask keeps the lookup within 16 entries: index 0x1F picks entry 15.
    const Rgb& c = kPalette[index & 15];
    rgb.insert(rgb.end(), {c.r, c.g, c.b});
  }
  return rgb;
}

void append(png_structp png, png_bytep data, png_size_t length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + length);
}
void flushNothing(png_structp) {}

// libpng reports its errors by longjmp; nothing with a destructor lives in this frame.
bool encode(std::vector<uint8_t>& bytes, const uint8_t* rgb) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // An error in the libpng calls below jumps back here, so this one branch frees the structs for
  // them too. When creating info failed, info is null and only png is destroyed.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_set_write_fn(png, &bytes, append, flushNothing);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  for (int y = 0; y < kHeight; ++y) png_write_row(png, rgb + size_t(y) * kWidth * 3);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writePng(const std::string& path, std::span<const uint8_t> frame, std::string& error) {
  if (frame.size() != size_t(kWidth) * kHeight) {
    error = "frame of the wrong size";
    return false;
  }
  std::vector<uint8_t> bytes;
  // The temporary RGB vector lives until this whole condition is evaluated, so its pointer stays
  // valid throughout encode.
  if (!encode(bytes, rgbRows(frame).data())) {
    error = "Cannot write " + path + ": the picture cannot be encoded";
    return false;
  }
  const common::WriteResult written = common::writeWholeFile(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written) {
    error = "Cannot write " + path + ": " + std::strerror(written.error);
    return false;
  }
  return true;
}

}  // namespace platform::graphics
