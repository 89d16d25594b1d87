#pragma once
// The terminal's input as a source of the one event wait: its bytes decoded into keyboard
// words and mouse reports. A lone Esc waits a moment for the rest of a sequence.
#include <chrono>
#include <memory>

#include "platform/base/event_wait.h"
#include "platform/display/key_decoder.h"
#include "platform/display/mouse_scale.h"

namespace platform {

class TerminalInput : public EventSource {
 public:
  TerminalInput(int tty, std::unique_ptr<KeyDecoder> decoder);

  int descriptor() const override { return tty_; }
  int deadlineMs() const override;
  bool service(short revents) override;

  // Bytes the terminal sent that someone else read (around the answer to a query).
  bool take(std::string_view bytes);
  void setMouseScale(const MouseScale& scale) { mouseScale_ = scale; }

 private:
  bool decodeAll();

  int tty_;
  std::unique_ptr<KeyDecoder> decoder_;
  std::chrono::steady_clock::time_point lastInput_;
  MouseScale mouseScale_;
};

}  // namespace platform
