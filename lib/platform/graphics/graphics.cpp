// The drawing library over one frame buffer and the configured target.
#include "platform/graphics/graphics.h"

#include <cstdlib>
#include <memory>

#include "platform/base/event_wait.h"
#include "platform/base/pc_keys.h"
#include "platform/display/console.h"
#include "platform/display/display.h"
#include "platform/graphics/frame_buffer.h"
#include "platform/graphics/pointer_input.h"
#include "platform/graphics/stroke_text.h"
#include "platform/graphics/target.h"

namespace platform::graphics {

namespace {

// The one state behind all the free functions. No target means graphics was never started or has
// been closed; a target with on false means the text screen is in front and the picture is hidden.
struct Session {
  FrameBuffer frame;
  TextStyle text;
  std::unique_ptr<Target> target;
  bool on = false;
  // Kept apart from the frame's own changed flag, which follows writes only; this one forces a
  // show after each switch to graphics.
  bool mustShow = false;        // the target has not shown this picture yet
  PointerRanges textPointer{};  // the text screen's mouse state while graphics is on
  std::string error;
  CloseHandler onClose = nullptr;
  FailureHandler onFailure = nullptr;
};

Session& session() {
  static Session s;
  return s;
}

constexpr PointerRanges kPixelPointer{kWidth / 2, kHeight / 2, 0, kWidth - 1, 0, kHeight - 1};

// Before the program blocks: the target shows the picture if it changed, then learns that
// the program waits.
void beforeWaiting() {
  // Drawing calls do not reach the target themselves; this is where the finished picture is handed
  // over, so many strokes cost one show. The target hears waiting() even while the text screen is
  // in front.
  Session& s = session();
  if (!s.target) return;
  if (s.on && (s.mustShow || s.frame.changed())) {
    s.target->show(s.frame.pixels());
    s.frame.markShown();
    s.mustShow = false;
  }
  s.target->waiting();
}

void pointerChanged() {
  Session& s = session();
  if (s.on && s.target) s.target->pointerChanged();
}

void closeTarget() {
  // Also runs at program exit, when there may be no target left, hence the check.
  Session& s = session();
  if (s.target) s.target->close();
  s.target.reset();
  s.on = false;
}

// The state startGraphics promises, kept across returnToGraphics but for the screen.
void resetDrawing(Session& s) {
  // This resets the viewport and the position as well.
  s.frame.clearScreen();
  s.frame.setColour(15);
  s.frame.setFillColour(15);
  s.frame.setLineStyle(LineStyle::Solid);
  s.text = TextStyle{};
}

// Call it only while on is false: a second call would save the pixel ranges as the text screen's,
// and leaveGraphics() could not restore the right ones.
void enterPixels(Session& s) {
  s.textPointer = pointerRanges();
  setPointerRanges(kPixelPointer);
  s.on = true;
  s.mustShow = true;
}

}  // namespace

// Calling it while graphics is on changes nothing. After leaveGraphics() the target still exists,
// so it is only unhidden, but the drawing state is reset in full.
bool startGraphics() {
  Session& s = session();
  if (s.on) return true;
  if (!s.target) {
    std::string error;
    std::unique_ptr<Target> target = targetFromSettings(error);
    // The target is stored only once it is open, so after a failure the session has none and a
    // later call tries afresh.
    if (!target || !target->open(error)) {
      s.error = error;
      return false;
    }
    s.target = std::move(target);
    // The hooks stay registered for the whole run, so they are added once even if a target is
    // opened again.
    static bool hooked = false;
    if (!hooked) {
      hooked = true;
      addBeforeBlocking(beforeWaiting);
      setMouseChangedHook(pointerChanged);
      // Registered after the session was constructed, so it runs before the session is destroyed
      // and closes the target while its state is still valid.
      std::atexit(closeTarget);
    }
  } else {
    s.target->unhide();
  }
  resetDrawing(s);
  enterPixels(s);
  return true;
}

std::string lastError() { return session().error; }

void leaveGraphics() {
  Session& s = session();
  if (!s.on) return;
  // Cleared first, so that pointerChanged() forwards nothing to the target from here on.
  s.on = false;
  setPointerRanges(s.textPointer);
  s.target->hide();
}

// Unlike startGraphics() this never opens a target and keeps colours, line style and text
// settings. The viewport and position do go back to their defaults with the cleared screen.
void returnToGraphics() {
  Session& s = session();
  if (s.on || !s.target) return;
  s.target->unhide();
  s.frame.clearScreen();
  enterPixels(s);
}

bool graphicsOn() { return session().on; }

void setCloseHandler(CloseHandler handler) { session().onClose = handler; }

void windowClosed() {
  if (CloseHandler handler = session().onClose)
    handler();
  else
    pushKeyWord(key::kEsc);
}

void setFailureHandler(FailureHandler handler) { session().onFailure = handler; }

void targetFailed(const std::string& message) {
  // If the handler returns after all, the program still ends below.
  if (FailureHandler handler = session().onFailure) handler(message);
  // The text screen must be back before the message is written to it. This does nothing when
  // graphics is already off.
  leaveGraphics();
  messageAt(25, 1, message);
  std::exit(255);
}

// The drawing functions work on the frame even while graphics is off; a later startGraphics() or
// returnToGraphics() clears what they drew.
void clearScreen() { session().frame.clearScreen(); }
void setColour(int colour) { session().frame.setColour(colour); }
void setFillColour(int colour) { session().frame.setFillColour(colour); }
void setLineStyle(LineStyle style) { session().frame.setLineStyle(style); }
void setTextSize(int size) { session().text.size = size; }
void setTextJustify(HorizontalJustify h, VerticalJustify v) {
  session().text.horizontal = h;
  session().text.vertical = v;
}

void line(int x1, int y1, int x2, int y2) { session().frame.line(x1, y1, x2, y2); }
void moveTo(int x, int y) { session().frame.moveTo(x, y); }
void lineTo(int x, int y) { session().frame.lineTo(x, y); }
void lineRel(int dx, int dy) { session().frame.lineRel(dx, dy); }
Point position() { return session().frame.position(); }

void circle(int x, int y, int radius) { session().frame.circle(x, y, radius); }
void rectangle(int x1, int y1, int x2, int y2) { session().frame.rectangle(x1, y1, x2, y2); }
void drawPolygon(std::span<const Point> points) { session().frame.drawPolygon(points); }
void fillPolygon(std::span<const Point> points) { session().frame.fillPolygon(points); }
void floodFill(int x, int y, int borderColour) { session().frame.floodFill(x, y, borderColour); }

void textAt(int x, int y, std::string_view text) {
  Session& s = session();
  drawText(s.frame, chartFont(), s.text, x, y, text);
}
int textWidth(std::string_view text) {
  return graphics::textWidth(chartFont(), session().text, text);
}
int textHeight() { return graphics::textHeight(session().text); }

void setViewport(int x1, int y1, int x2, int y2, bool clip) {
  session().frame.setViewport(x1, y1, x2, y2, clip);
}
void clearViewport() { session().frame.clearViewport(); }

Image saveImage(int x1, int y1, int x2, int y2) {
  return session().frame.saveImage(x1, y1, x2, y2);
}
void restoreImage(int x, int y, const Image& image) { session().frame.restoreImage(x, y, image); }

uint8_t pixel(int x, int y) { return session().frame.pixel(x, y); }
// A view of the live buffer, not a copy: later drawing shows through it.
std::span<const uint8_t> frame() { return session().frame.pixels(); }

}  // namespace platform::graphics
