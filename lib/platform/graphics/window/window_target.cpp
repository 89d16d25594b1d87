#include "platform/graphics/window/window_target.h"

#include <SDL.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>  // program_invocation_short_name
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/event_wait.h"
#include "platform/base/pc_keys.h"
#include "platform/display/display.h"
#include "platform/display/mouse_driver.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/text_screen_raster.h"
#include "platform/graphics/window/window_keys.h"
// Last: it brings Xlib, whose macros (None, Status) would break the headers above.
#include <SDL_syswm.h>

namespace platform::graphics {

namespace {

using Clock = std::chrono::steady_clock;

// Without a connection to watch (Wayland) the wait looks at the window this often.
constexpr int kPollMs = 10;
// The programs see a click by polling the button bits, as on the PC: a button is down for
// at least this long, even when its release came with its press (a quick tap).
constexpr auto kShortestPress = std::chrono::milliseconds(60);

constexpr const char* kDisplayGone = "The window's display went away (X server connection lost)";
constexpr const char* kWindowGone = "The window went away (X error: ";

// The mouse driver's numbers of SDL's buttons; -1 for buttons the driver has none for.
int driverButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

class WindowTarget;
// The open window, for Xlib's I/O error handler, which is the library's alone.
WindowTarget* gOpenWindow = nullptr;
XIOErrorHandler gOtherIoErrorHandler = nullptr;
XErrorHandler gOtherErrorHandler = nullptr;
int onConnectionLost(Display* display);
int onProtocolError(Display* display, XErrorEvent* error);

class WindowTarget final : public Target, public EventSource {
 public:
  ~WindowTarget() override { close(); }

  bool open(std::string& error) override {
    if (videoUp_) return true;
    // The display restores the terminal on signals itself; SDL must not turn them into
    // quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A click that gives the window focus is a click as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The picture is a plain bitmap: the window system's own image transfer, no GL driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("cannot open a graphics window: ") + SDL_GetError();
      return false;
    }
    videoUp_ = true;
    SDL_Rect desktop{0, 0, kWidth, kHeight};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) SDL_GetDisplayBounds(0, &desktop);
    scale_ = windowScale(desktop.w, desktop.h);
    window_ = SDL_CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, kWidth * scale_, kHeight * scale_, 0);
    indexed_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 8, SDL_PIXELFORMAT_INDEX8);
    if (!window_ || !indexed_ || !setPalette()) {
      error = std::string("cannot open a graphics window: ") + SDL_GetError();
      close();
      return false;
    }
    // Keys arrive as key presses; text input would only add composed duplicates.
    SDL_StopTextInput();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
      fd_ = ConnectionNumber(info.info.x11.display);
      // Xlib's own handler exits from inside Xlib, and the exit's clean-up then calls Xlib
      // on the dead connection again, where it may spin for ever.
      gOpenWindow = this;
      XIOErrorHandler previous = XSetIOErrorHandler(onConnectionLost);
      if (previous != onConnectionLost) gOtherIoErrorHandler = previous;
      // An error SDL does not expect (its window destroyed by another client) would exit
      // there the same way.
      XErrorHandler previousError = XSetErrorHandler(onProtocolError);
      if (previousError != onProtocolError) gOtherErrorHandler = previousError;
    }
    frame_.assign(size_t(kWidth) * kHeight, 0);
    showCursor();
    addEventSource(*this);
    drain();
    return true;
  }

  void show(std::span<const uint8_t> frame) override {
    if (!window_ || lost_) return;
    std::copy_n(frame.begin(), std::min(frame.size(), frame_.size()), frame_.begin());
    if (textMode_) return;
    paint();
    drain();
  }

  // The monitor switches to the text screen: the window stays and shows it.
  void hide() override {
    if (!window_ || lost_) return;
    textMode_ = true;
    showText();
    drain();
  }

  void unhide() override {
    if (!window_ || lost_) return;
    // What came while in text mode is the text screen's: pointer motion over the window
    // then must not land in the chart as pixels.
    drain();
    textMode_ = false;
    // The pointer may have gone anywhere meanwhile: the next pointer change puts it back.
    reportedX_ = reportedY_ = -1;
    paint();
    drain();
  }

  // In text mode the program waits with what it wrote: the window shows it if it changed.
  void waiting() override {
    if (window_ && !lost_ && textMode_) showText();
  }

  void pointerChanged() override {
    if (!window_ || lost_) return;
    drain();  // motion already reported lands before the move
    const MouseState& m = mouse();
    if (m.x != reportedX_ || m.y != reportedY_) {
      // To the middle of the pixel's square, which reads back as the same pixel.
      SDL_WarpMouseInWindow(window_, m.x * scale_ + scale_ / 2, m.y * scale_ + scale_ / 2);
      reportedX_ = m.x;
      reportedY_ = m.y;
    }
    showCursor();
    drain();
  }

  void close() override {
    if (!videoUp_) return;
    removeEventSource(*this);
    if (gOpenWindow == this) gOpenWindow = nullptr;
    if (indexed_) SDL_FreeSurface(indexed_);  // memory alone, no display call
    indexed_ = nullptr;
    if (lost_) {
      // SDL's clean-up would talk to the dead connection: the process ends without it.
      videoUp_ = false;
      return;
    }
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    fd_ = -1;
    videoUp_ = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // With nothing else of SDL in use, its helpers (the session bus) go too.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

  int descriptor() const override { return fd_; }
  int deadlineMs() const override {
    if (heldRelease_) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(releaseAt_ - Clock::now());
      return int(std::max<long long>(0, left.count()));
    }
    return fd_ < 0 ? kPollMs : -1;
  }

  bool service(short revents) override {
    // Before Xlib reads the dead connection and fails in there.
    if (revents & (POLLHUP | POLLERR | POLLNVAL)) lost(kDisplayGone);
    return drain();
  }

  // The display server went away or dropped this client, or the window is gone: no picture
  // can be shown nor input come, so the program ends through its failure path, which must
  // not touch SDL or Xlib.
  [[noreturn]] void lost(const std::string& message) {
    lost_ = true;
    removeEventSource(*this);
    fd_ = -1;
    targetFailed(message);
  }

 private:
  // The system's pointer stands for the mouse driver's: shown while its counter is above 0.
  static void showCursor() { SDL_ShowCursor(mouse().visible > 0 ? SDL_ENABLE : SDL_DISABLE); }

  bool setPalette() {
    SDL_Color colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = {kPalette[i].r, kPalette[i].g, kPalette[i].b, 255};
    return SDL_SetPaletteColors(indexed_->format->palette, colours, 0, 16) == 0;
  }

  void showText() {
    std::vector<uint8_t> text = textScreenFrame(displayedTextScreen());
    if (text == text_) return;
    text_ = std::move(text);
    paint();
  }

  // The picture of the mode into the window, each pixel a square of scale x scale.
  void paint() {
    const std::vector<uint8_t>& picture = textMode_ ? text_ : frame_;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    SDL_LockSurface(indexed_);
    auto* rows = static_cast<uint8_t*>(indexed_->pixels);
    for (int y = 0; y < kHeight; ++y)
      std::memcpy(rows + size_t(y) * indexed_->pitch, picture.data() + size_t(y) * kWidth, kWidth);
    SDL_UnlockSurface(indexed_);
    // SDL scales only between surfaces of one format: the colours first, then the size.
    SDL_Surface* colours = SDL_ConvertSurface(indexed_, surface->format, 0);
    if (!colours) return;
    SDL_Rect whole{0, 0, kWidth * scale_, kHeight * scale_};
    SDL_BlitScaled(colours, nullptr, surface, &whole);
    SDL_FreeSurface(colours);
    SDL_UpdateWindowSurface(window_);
  }

  // Takes every event SDL holds, so that nothing waits unseen while the program sleeps on
  // the connection. True when a key or the mouse came.
  // A release held back for its press's sake keeps the events behind it in order.
  bool drain() {
    if (lost_) return false;
    bool delivered = false;
    if (heldRelease_) {
      if (Clock::now() < releaseAt_) return false;
      const SDL_Event release = *heldRelease_;
      heldRelease_.reset();
      delivered = handle(release);
    }
    SDL_Event e;
    while (!heldRelease_ && SDL_PollEvent(&e))
      if (handle(e)) delivered = true;
    if (closed_) {
      // After the queue is taken: the handler may end the program from here.
      closed_ = false;
      windowClosed();
      delivered = true;
    }
    return delivered;
  }

  bool handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_KEYDOWN:
        if (uint16_t word = pcWordOfKey(e.key.keysym)) {
          pushKeyWord(word);
          return true;
        }
        return false;
      case SDL_MOUSEMOTION:
        return moveMouse({MouseReport::Move, 0, 0, 0}, e.motion.x, e.motion.y);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int button = driverButton(e.button.button);
        if (button < 0) return false;
        const bool press = e.type == SDL_MOUSEBUTTONDOWN;
        if (press) {
          pressedAt_[button] = Clock::now();
        } else if (Clock::now() < pressedAt_[button] + kShortestPress) {
          heldRelease_ = e;
          releaseAt_ = pressedAt_[button] + kShortestPress;
          return false;
        }
        auto action = press ? MouseReport::Press : MouseReport::Release;
        return moveMouse({action, int8_t(button), 0, 0}, e.button.x, e.button.y);
      }
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) paint();
        return false;
      default:
        return false;
    }
  }

  bool moveMouse(const MouseReport& report, int windowX, int windowY) {
    // In text mode the mouse state is the text screen's again: pixels left over do not
    // belong, and the text dialogs take no clicks.
    if (textMode_) return false;
    MouseState& m = mouse();
    applyMouseUnits(m, report, windowX / scale_, windowY / scale_);
    reportedX_ = m.x;
    reportedY_ = m.y;
    return true;
  }

  bool videoUp_ = false;  // SDL's video is ours between open and close
  SDL_Window* window_ = nullptr;
  SDL_Surface* indexed_ = nullptr;  // the frame in the palette, scaled into the window
  std::vector<uint8_t> frame_;      // the last frame shown, painted again when exposed
  std::vector<uint8_t> text_;       // the text screen as last painted
  int scale_ = 1;
  int fd_ = -1;
  bool textMode_ = false;
  bool lost_ = false;                    // the display connection is gone: no more SDL calls
  bool closed_ = false;                  // the close button was pressed
  int reportedX_ = -1, reportedY_ = -1;  // where the window last put the pointer
  Clock::time_point pressedAt_[3] = {};
  std::optional<SDL_Event> heldRelease_;
  Clock::time_point releaseAt_;
};

// Xlib's I/O error handler must not return; the failure path ends the process.
int onConnectionLost(Display* display) {
  if (gOpenWindow) gOpenWindow->lost(kDisplayGone);
  if (gOtherIoErrorHandler) return gOtherIoErrorHandler(display);
  _exit(255);
}

int onProtocolError(Display* display, XErrorEvent* error) {
  if (!gOpenWindow) return gOtherErrorHandler ? gOtherErrorHandler(display, error) : 0;
  char text[128];
  XGetErrorText(display, error->error_code, text, sizeof text);
  gOpenWindow->lost(std::string(kWindowGone) + text + ")");
}

}  // namespace

int windowScale(int desktopWidth, int desktopHeight) {
  return std::max(1, std::min(desktopWidth / kWidth, desktopHeight / kHeight));
}

std::unique_ptr<Target> makeWindowTarget() { return std::make_unique<WindowTarget>(); }

}  // namespace platform::graphics
