#include "platform/graphics/stroke_text.h"

#include <algorithm>
#include <cmath>

namespace platform::graphics {

namespace {

// The font's vertical extent in its units: the top of the capitals, their base line and
// the lowest descender (g, j, p, q, y).
constexpr int kCapTop = -12, kBaseLine = 9, kDescent = 16;

int sizeOf(const TextStyle& style) { return std::clamp(style.size, 1, 10); }

double widthScale(const TextStyle& style) { return 0.08 * sizeOf(style); }

// The PC's stroked fonts grow by these ratios from sizes 1 to 10, size 4 being the font as
// drawn; its small font's capitals rise 6 pixels above the base line there.
struct Ratio {
  int num, den;
};
constexpr Ratio kSizeRatios[10] = {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3},
                                   {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}};
constexpr int kSmallFontCapRise = 6;

// Font units downward from the top of the capitals, in pixel rows at the style's size.
int rowsOf(int units, const TextStyle& style) {
  const Ratio r = kSizeRatios[sizeOf(style) - 1];
  return int(std::lround(double(units * kSmallFontCapRise * r.num) /
                         double((kBaseLine - kCapTop) * r.den)));
}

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
  return toPixels(advanceUnits(font, text) * widthScale(style));
}

int textHeight(const TextStyle& style) { return 2 + rowsOf(kDescent - kCapTop, style); }

void drawText(FrameBuffer& frame, const HersheyFont& font, const TextStyle& style, int x, int y,
              std::string_view text) {
  const double scale = widthScale(style);
  const int left =
      style.horizontal == HorizontalJustify::Centre ? x - textWidth(font, style, text) / 2 : x;
  const int capTop =
      style.vertical == VerticalJustify::Bottom ? y - rowsOf(kBaseLine - kCapTop, style) : y + 1;
  const LineStyle style0 = frame.lineStyle();
  frame.setLineStyle(LineStyle::Solid);
  int pen = 0;
  for (char c : text) {
    const Glyph* g = glyphOf(font, c);
    if (!g) continue;
    for (const std::vector<GlyphPoint>& stroke : g->strokes) {
      auto at = [&](GlyphPoint p) {
        return Point{left + toPixels((pen + p.x - g->left) * scale),
                     capTop + rowsOf(p.y - kCapTop, style)};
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
