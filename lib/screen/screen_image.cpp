/*
 * Reads raw cell images from data files into a caller's or the library's buffer and copies them to
 * the screen.
 */
#include "screen/screen_image.h"

#include <cstdio>

#include "common/text/data_path.h"
#include "screen/cells.h"
#include "screen/library_state.h"

namespace screen {

bool ReadScreenImage(const char* name, ScreenImage& image) {
  std::FILE* file = std::fopen(common::dataFilePath(name).c_str(), "rb");
  if (!file) return false;
  std::size_t got = 0;
  // A read may return less than asked, so the loop continues at got until the buffer is full or a
  // read gives nothing.
  while (got < image.size()) {
    const std::size_t n = std::fread(image.data() + got, 1, image.size() - got, file);
    if (n == 0) break;
    got += n;
  }
  std::fclose(file);
  return true;
}

void ShowScreenImage(const ScreenImage& image) {
  RestoreRect(1, 1, kImageRows, kScreenCols, image.data());
}

bool LoadScreenImage(const char* name, ScreenImage& image) {
  if (!ReadScreenImage(name, image)) return false;
  ShowScreenImage(image);
  return true;
}

bool LoadScreenImage(const char* name) { return LoadScreenImage(name, libraryState().image); }

}  // namespace screen
