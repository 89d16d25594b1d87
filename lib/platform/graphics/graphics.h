#pragma once
// The PC's 640 x 480 16-colour graphics mode, with the drawing library the chart uses. All
// coordinates are pixels with the origin at the top left; drawing is clipped to the
// viewport when clipping is on. The picture goes where the `graphics` setting of
// platform.cfg says (a window, headless PNG files, later the terminal); keys and mouse of
// that target arrive in the display's keyboard buffer and mouse state, so a program reads
// them with the screen library as in text mode. While graphics is on, the mouse state is in
// pixels.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::graphics {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

struct Rgb {
  uint8_t r, g, b;
};
// The 16 PC colours.
inline constexpr Rgb kPalette[16] = {
    {0, 0, 0},     {0, 0, 170},     {0, 170, 0},    {0, 170, 170},  {170, 0, 0},   {170, 0, 170},
    {170, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},  {85, 255, 85}, {85, 255, 255},
    {255, 85, 85}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255}};

struct Point {
  int x, y;
};

enum class LineStyle { Solid, Dotted };
enum class HorizontalJustify { Left, Centre };
enum class VerticalJustify { Top, Bottom };

// Switches to graphics on the configured target: cleared screen, colour 15, solid lines,
// solid fill in colour 15, text size 4 left/top, viewport the whole screen with clipping,
// current position (0, 0). False when there is no target; lastError() then says how to set
// one in one line.
bool startGraphics();
std::string lastError();
// Back to the text screen as it was before graphics (the target hides its picture).
void leaveGraphics();
// From the text screen back to graphics: the screen is cleared, the settings stay.
void returnToGraphics();
// True between startGraphics and leaveGraphics (or the program's end).
bool graphicsOn();
// What closing the window does (its close button, in graphics or text mode alike): the
// handler, which ends the program as its own Escape would. Without one the close is typed
// as Escape.
using CloseHandler = void (*)();
void setCloseHandler(CloseHandler handler);
// How the program ends when its target fails (a headless frame that cannot be written): the
// handler gets the message and does not return. Without one, graphics is left, the message
// goes to row 25 and the program ends with status 255.
using FailureHandler = void (*)(const std::string& message);
void setFailureHandler(FailureHandler handler);

void clearScreen();                  // all pixels 0; viewport the whole screen; position (0, 0)
void setColour(int colour);          // 0-15, for lines, outlines and text
void setFillColour(int colour);      // solid fill in this colour
void setLineStyle(LineStyle style);  // dotted: the library's pattern, 1100 repeated
void setTextSize(int size);          // 4 chart labels, 5 boxes and zoom labels
void setTextJustify(HorizontalJustify h, VerticalJustify v);

void line(int x1, int y1, int x2, int y2);  // the position does not move
void moveTo(int x, int y);
void lineTo(int x, int y);  // from the position; the position moves there
void lineRel(int dx, int dy);
Point position();

void circle(int x, int y, int radius);
void rectangle(int x1, int y1, int x2, int y2);
void drawPolygon(std::span<const Point> points);  // outline through the points in order
void fillPolygon(std::span<const Point> points);  // filled in the fill colour, outlined
void floodFill(int x, int y, int borderColour);   // fill colour up to the border colour

void textAt(int x, int y, std::string_view text);  // by the current justification
int textWidth(std::string_view text);              // at the current size, in pixels
int textHeight();

// Viewport: the rectangle that coordinates are relative to, and clips when clip is true.
void setViewport(int x1, int y1, int x2, int y2, bool clip);
void clearViewport();  // the viewport's pixels 0; position (0, 0)

// A saved rectangle of pixels (screen coordinates), restored by copying at a top-left
// corner (viewport-relative, as the library does).
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};
Image saveImage(int x1, int y1, int x2, int y2);
void restoreImage(int x, int y, const Image& image);

uint8_t pixel(int x, int y);  // screen coordinates; 0 outside the screen
// The whole picture, row after row, one colour index a pixel.
std::span<const uint8_t> frame();

}  // namespace platform::graphics
