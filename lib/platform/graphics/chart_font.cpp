#include <cstddef>

#include "platform/graphics/hershey_font.h"

namespace platform::graphics {

// Compiled in at build time from hershey-fonts-data (see CMakeLists.txt).
extern const char kChartFontJhf[];
extern const size_t kChartFontJhf_size;

const HersheyFont& chartFont() {
  static const HersheyFont font = parseJhf({kChartFontJhf, kChartFontJhf_size});
  return font;
}

}  // namespace platform::graphics
