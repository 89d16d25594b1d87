#pragma once
// `graphics = headless DIR`: no window. The events of DIR/events come one per step of the
// event wait, a step being each time the program blocks for input (a click is two steps:
// the press, then the release, so the program sees the button down). The picture without
// the pointer is written to DIR/NNNN.png, NNNN the number of events delivered (a click
// counts from its press), whenever the program waits with a new picture or, no click
// halfway, a new number; in text mode the picture is the text screen, written once per
// number. After the last event comes Escape (in text mode the window's close), and no more
// frames. A frame that cannot be written ends the program (targetFailed).
#include <string>
#include <vector>

#include "platform/base/event_wait.h"
#include "platform/graphics/headless/headless_events.h"
#include "platform/graphics/target.h"

namespace platform::graphics {

class HeadlessTarget : public Target, public EventSource {
 public:
  explicit HeadlessTarget(std::string dir) : dir_(std::move(dir)) {}
  bool open(std::string& error) override;
  void show(std::span<const uint8_t> frame) override;
  void waiting() override;
  void hide() override { hidden_ = true; }
  void unhide() override { hidden_ = false; }
  void close() override;

  int descriptor() const override { return -1; }
  int deadlineMs() const override { return armed_ ? 0 : -1; }
  bool service(short revents) override;

 private:
  void writeFrame(std::span<const uint8_t> picture);

  std::string dir_;
  std::vector<HeadlessEvent> events_;
  size_t next_ = 0;      // the next event to deliver
  int delivered_ = 0;    // events delivered, a click from its press
  int writtenFor_ = -1;  // the number of the last PNG written
  bool armed_ = false;   // the program waits: one step may be delivered
  bool releasePending_ = false;
  bool ended_ = false;  // the script is over: Escapes only
  bool hidden_ = false;
  bool opened_ = false;
  std::vector<uint8_t> last_;  // the picture last shown
};

}  // namespace platform::graphics
