#pragma once
// The 640 x 480 picture as colour indexes, with the drawing library's pixel rules: Bresenham
// lines with both end points, the dotted pattern 0xCCCC restarted for each line, midpoint
// circles, scan-line polygon fill, 4-connected flood fill, viewports that clip. Every
// coordinate an operation takes is relative to the viewport's corner unless it says screen.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/graphics.h"

namespace platform::graphics {

struct Viewport {
  int x1 = 0, y1 = 0, x2 = kWidth - 1, y2 = kHeight - 1;
  bool clip = true;
};

class FrameBuffer {
 public:
  FrameBuffer();

  void setColour(int colour) { colour_ = uint8_t(colour & 15); }
  int colour() const { return colour_; }
  void setFillColour(int colour) { fillColour_ = uint8_t(colour & 15); }
  void setLineStyle(LineStyle style) { lineStyle_ = style; }
  LineStyle lineStyle() const { return lineStyle_; }

  void clearScreen();
  void setViewport(int x1, int y1, int x2, int y2, bool clip);
  const Viewport& viewport() const { return viewport_; }
  void clearViewport();

  // One pixel in the given colour, through the viewport and its clipping.
  void plot(int x, int y, uint8_t colour);
  uint8_t pixel(int screenX, int screenY) const;  // 0 outside the screen
  std::span<const uint8_t> pixels() const { return pixels_; }

  void line(int x1, int y1, int x2, int y2);  // current colour and line style
  void moveTo(int x, int y) { position_ = {x, y}; }
  void lineTo(int x, int y);
  void lineRel(int dx, int dy) { lineTo(position_.x + dx, position_.y + dy); }
  Point position() const { return position_; }

  void circle(int x, int y, int radius);  // current colour, always solid
  void rectangle(int x1, int y1, int x2, int y2);
  void drawPolygon(std::span<const Point> points);
  void fillPolygon(std::span<const Point> points);
  void floodFill(int x, int y, int borderColour);

  Image saveImage(int screenX1, int screenY1, int screenX2, int screenY2) const;
  void restoreImage(int x, int y, const Image& image);

  // Set by every write; the owner clears it when it has shown the picture.
  bool changed() const { return changed_; }
  void markShown() { changed_ = false; }

 private:
  bool inViewport(int screenX, int screenY) const;
  void fillSpan(int y, int x1, int x2);  // viewport-relative, fill colour

  std::vector<uint8_t> pixels_;
  Viewport viewport_;
  Point position_{0, 0};
  uint8_t colour_ = 15, fillColour_ = 15;
  LineStyle lineStyle_ = LineStyle::Solid;
  bool changed_ = true;
};

}  // namespace platform::graphics
