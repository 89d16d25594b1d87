#include "platform/graphics/terminal_target.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/terminal_session.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/picture_fit.h"
#include "platform/graphics/sixel_image.h"
#include "platform/graphics/terminal_query.h"

namespace platform::graphics {

namespace {

constexpr const char* kHideCursor = "\x1b[?25l";
constexpr const char* kHome = "\x1b[H";
// SGR reports (the display's mouse set-up) in pixels, and back in cells.
constexpr const char* kPixelMouseOn = "\x1b[?1016h";
constexpr const char* kPixelMouseOff = "\x1b[?1016l";

class TerminalTarget : public Target {
 public:
  bool open(std::string& error) override {
    displayAttach();
    if (!session::active()) {
      error = "graphics = terminal needs a terminal; set graphics = window or headless DIR "
              "in platform.cfg";
      return false;
    }
    const TerminalReplies replies = askTerminal();
    if (!replies.sixel) {
      error = "this terminal shows no sixel graphics (try xterm -ti vt340, foot, WezTerm or "
              "mlterm); or set graphics = window or headless DIR in platform.cfg";
      return false;
    }
    int rows = 0, cols = 0;
    terminalCells(rows, cols);
    picture_ = fitPicture(replies.cellWidth, replies.cellHeight, rows, cols);
    return true;
  }

  void show(std::span<const uint8_t> frame) override {
    if (hidden_) return;
    if (onScreen_ && std::equal(frame.begin(), frame.end(), last_.begin(), last_.end())) return;
    last_.assign(frame.begin(), frame.end());
    draw();
  }

  void hide() override {
    hidden_ = true;
    if (!onScreen_) return;
    onScreen_ = false;
    session::write(kPixelMouseOff);
    session::setMouseScale({});
    // The repaint starts with a clear of the whole screen, which takes the picture away.
    session::cover(false);
  }

  void unhide() override {
    hidden_ = false;
    if (!last_.empty()) draw();
  }

  void close() override { hide(); }

 private:
  void draw() {
    std::string out;
    if (!onScreen_) {
      session::cover(true);
      session::setMouseScale(pictureMouseScale(picture_));
      out += kHideCursor;
      out += kPixelMouseOn;
      onScreen_ = true;
    }
    out += kHome;
    out += encodeSixel(last_, picture_);
    session::write(out);
  }

  PictureSize picture_{kWidth, kHeight};
  std::vector<uint8_t> last_;
  bool onScreen_ = false;
  bool hidden_ = false;
};

}  // namespace

std::unique_ptr<Target> makeTerminalTarget() { return std::make_unique<TerminalTarget>(); }

}  // namespace platform::graphics
