#pragma once
// Hershey fonts in the .jhf text form: one glyph a record of a 5-column number, a 3-column
// vertex count (the left and right bounds included), then the vertices as character pairs,
// each coordinate its character minus 'R', " R" lifting the pen. A record may go on over
// the following lines. The glyphs run in ASCII order from the blank.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::graphics {

struct GlyphPoint {
  int8_t x, y;  // y grows downward; capitals span -12 to 9, the base line
};

struct Glyph {
  int left = 0, right = 0;                       // the advance is right - left
  std::vector<std::vector<GlyphPoint>> strokes;  // each a polyline
};

struct HersheyFont {
  std::vector<Glyph> glyphs;  // glyphs[0] is ' '
  std::string error;          // "" when the text read whole
};

HersheyFont parseJhf(std::string_view text);

// The font the chart writes with (futural), compiled in from the installed package.
const HersheyFont& chartFont();

}  // namespace platform::graphics
