// Any bytes as a console font: the reader ends, never reads out of bounds, and what it
// accepts holds together (the glyphs its header promises, a sorted table of real glyphs).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/graphics/psf_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform::graphics;
  const PsfFont f = parsePsf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!f.error.empty()) {
    if (!f.bitmaps.empty() || !f.table.empty()) __builtin_trap();
    return 0;
  }
  if (f.bitmaps.size() != size_t(f.glyphCount) * size_t(f.height) * size_t(f.rowBytes))
    __builtin_trap();
  for (size_t i = 0; i < f.table.size(); ++i) {
    if (f.table[i].second < 0 || f.table[i].second >= f.glyphCount) __builtin_trap();
    if (i > 0 && f.table[i - 1].first >= f.table[i].first) __builtin_trap();
    if (psfGlyphOf(f, f.table[i].first) != f.table[i].second) __builtin_trap();
  }
  const int last = f.glyphCount - 1;
  (void)psfPixel(f, last, f.width - 1, f.height - 1);
  (void)psfPixel(f, 0, 0, 0);
  return 0;
}
