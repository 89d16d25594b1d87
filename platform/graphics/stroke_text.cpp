#include "platform/graphics/stroke_text.h"

#include <algorithm>
#include <cmath>

namespace platform::graphics {

namespace {

// The font's vertical extent in its units: the top of the capitals and the lowest
// descender (g, j, p, q, y).
constexpr int kCapTop = -12, kDescent = 16;

double scaleOf(const TextStyle& style) { return 0.08 * std::clamp(style.size, 1, 10); }

const Glyph* glyphOf(const HersheyFont& font, char c) {
  size_t index = static_cast<unsigned char>(c) - size_t(' ');
  if (static_cast<unsigned char>(c) < ' ' || index >= font.glyphs.size()) index = 0;
  return index < font.glyphs.size() ? &font.glyphs[index] : nullptr;
}

int advanceUnits(const HersheyFont& font, std::string_view text) {
  int units = 0;
  for (char c : text)
    if (const Glyph* g = glyphOf(font, c)) units += g->right - g->left;
  return units;
}

int toPixels(double units) { return int(std::lround(units)); }

}  // namespace

int textWidth(const HersheyFont& font, const TextStyle& style, std::string_view text) {
  return toPixels(advanceUnits(font, text) * scaleOf(style));
}

int textHeight(const TextStyle& style) {
  return 1 + int(std::ceil((kDescent - kCapTop) * scaleOf(style)));
}

void drawText(FrameBuffer& frame, const HersheyFont& font, const TextStyle& style, int x, int y,
              std::string_view text) {
  const double scale = scaleOf(style);
  const int left = style.horizontal == HorizontalJustify::Centre
                       ? x - textWidth(font, style, text) / 2
                       : x;
  const int top = style.vertical == VerticalJustify::Bottom ? y - textHeight(style) + 1 : y;
  const LineStyle style0 = frame.lineStyle();
  frame.setLineStyle(LineStyle::Solid);
  int pen = 0;
  for (char c : text) {
    const Glyph* g = glyphOf(font, c);
    if (!g) continue;
    for (const std::vector<GlyphPoint>& stroke : g->strokes) {
      auto at = [&](GlyphPoint p) {
        return Point{left + toPixels((pen + p.x - g->left) * scale),
                     top + 1 + toPixels((p.y - kCapTop) * scale)};
      };
      Point from = at(stroke.front());
      if (stroke.size() == 1) frame.line(from.x, from.y, from.x, from.y);
      for (size_t i = 1; i < stroke.size(); ++i) {
        const Point to = at(stroke[i]);
        frame.line(from.x, from.y, to.x, to.y);
        from = to;
      }
    }
    pen += g->right - g->left;
  }
  frame.setLineStyle(style0);
}

}  // namespace platform::graphics
