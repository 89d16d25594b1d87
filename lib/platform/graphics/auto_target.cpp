/*
 * Picks a drawing target at open time and then passes each call on to it. open() tries the window
 * first, if the session has a display, and then the terminal. The first one that opens is kept in
 * chosen_, and the other methods forward to it. They go through chosen_ unchecked, so they may be
 * called only after open() has returned true.
 */
#include "platform/graphics/auto_target.h"

#include <string>

#include "platform/display/display.h"
#include "platform/graphics/graphics_setting.h"

namespace platform::graphics {

namespace {

class AutoTarget : public Target {
 public:
  bool open(std::string& error) override {
    // Collects the reason for each failed step, so the final message can explain both the window
    // and the terminal.
    std::string why;
    if (!sessionHasDisplay()) {
      why = "no window system (DISPLAY and WAYLAND_DISPLAY are not set)";
    } else if (auto window = makeRegisteredTarget(LinkedTarget::Window)) {
      // A window that fails to open has put its reason in why and is destroyed before the terminal
      // is tried.
      if (window->open(why)) return choose(std::move(window));
    } else {
      why = "this program was built without the window";
    }
    // The terminal's own error text is dropped; the message below tells only whether there was a
    // terminal at all.
    std::string ignored;
    if (auto terminal = makeRegisteredTarget(LinkedTarget::Terminal)) {
      if (terminal->open(ignored)) return choose(std::move(terminal));
      why += displayHasTerminal() ? ", and this terminal shows no sixel graphics"
                                  : ", and no terminal to draw in";
    } else {
      why += ", and this program was built without the terminal target";
    }
    error = "No graphics for the chart: " + why +
            "; set \"graphics = window\", \"graphics = terminal\" or \"graphics = headless DIR\" "
            "in platform.cfg";
    return false;
  }
  void show(std::span<const uint8_t> frame) override { chosen_->show(frame); }
  void waiting() override { chosen_->waiting(); }
  void hide() override { chosen_->hide(); }
  void unhide() override { chosen_->unhide(); }
  void pointerChanged() override { chosen_->pointerChanged(); }
  void close() override { chosen_->close(); }

 private:
  bool choose(std::unique_ptr<Target> target) {
    chosen_ = std::move(target);
    return true;
  }

  std::unique_ptr<Target> chosen_;
};

}  // namespace

std::unique_ptr<Target> makeAutoTarget() { return std::make_unique<AutoTarget>(); }

}  // namespace platform::graphics
