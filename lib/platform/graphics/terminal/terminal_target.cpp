#include "platform/graphics/terminal/terminal_target.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/terminal_session.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/terminal/picture_fit.h"
#include "platform/graphics/terminal/sixel_image.h"
#include "platform/graphics/terminal/terminal_query.h"

namespace platform::graphics {

namespace {

constexpr const char* kOtherTargets =
    "set \"graphics = window\" or \"graphics = headless DIR\" in platform.cfg";
constexpr const char* kHideCursor = "\x1b[?25l";
constexpr const char* kHome = "\x1b[H";
constexpr const char* kClear = "\x1b[2J";
// SGR reports (the display's mouse set-up) in pixels, and back in cells.
constexpr const char* kPixelMouseOn = "\x1b[?1016h";
constexpr const char* kPixelMouseOff = "\x1b[?1016l";

class TerminalTarget : public Target {
 public:
  bool open(std::string& error) override {
    displayAttach();
    if (!session::active()) {
      error = "graphics = terminal: no terminal to draw in; " + std::string(kOtherTargets);
      return false;
    }
    const TerminalReplies replies = askTerminal();
    if (!replies.sixel) {
      error =
          "graphics = terminal: this terminal shows no sixel graphics (xterm -ti vt340, "
          "foot, WezTerm and mlterm do); " +
          std::string(kOtherTargets);
      return false;
    }
    cellWidth_ = replies.cellWidth;
    cellHeight_ = replies.cellHeight;
    pixelMouse_ = replies.pixelMouse;
    return true;
  }

  void show(std::span<const uint8_t> frame) override {
    if (onScreen_ && std::equal(frame.begin(), frame.end(), last_.begin(), last_.end())) return;
    last_.assign(frame.begin(), frame.end());
    if (!hidden_) draw();
  }

  void hide() override {
    hidden_ = true;
    if (!onScreen_) return;
    onScreen_ = false;
    if (pixelMouse_) session::write(kPixelMouseOff);
    session::setMouseScale({});
    // The repaint starts with a clear of the whole screen, which takes the picture away.
    session::cover(false);
  }

  // Nothing is drawn yet: coming back to graphics clears the screen, and the core shows
  // that picture before the program waits. Drawing the old one here would send two.
  void unhide() override { hidden_ = false; }

  void close() override { hide(); }

 private:
  void draw() {
    std::string out;
    int rows = 0, cols = 0;
    terminalCells(rows, cols);
    const PictureSize fit = fitPicture(cellWidth_, cellHeight_, rows, cols);
    if (!onScreen_) {
      session::cover(true);
      out += kHideCursor;
      if (pixelMouse_) out += kPixelMouseOn;
      onScreen_ = true;
    } else if (fit.width != picture_.width || fit.height != picture_.height) {
      out += kClear;  // the terminal changed its size: no part of the old picture stays
    }
    picture_ = fit;
    session::setMouseScale(pixelMouse_ ? pictureMouseScale(picture_)
                                       : cellMouseScale(picture_, cellWidth_, cellHeight_));
    out += kHome;
    out += encodeSixel(last_, picture_);
    session::write(out);
  }

  int cellWidth_ = 0, cellHeight_ = 0;
  bool pixelMouse_ = false;
  PictureSize picture_{kWidth, kHeight};
  std::vector<uint8_t> last_;
  bool onScreen_ = false;
  bool hidden_ = false;
};

}  // namespace

std::unique_ptr<Target> makeTerminalTarget() { return std::make_unique<TerminalTarget>(); }

}  // namespace platform::graphics
