#include "platform/graphics/headless/headless_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/base/pc_keys.h"
#include "platform/display/display.h"
#include "platform/graphics/headless/png_file.h"
#include "platform/graphics/pointer_input.h"
#include "platform/graphics/text_screen_raster.h"

namespace platform::graphics {

namespace {

// An events file is a script of a few thousand lines at most.
constexpr off_t kMaxEventsBytes = 1 << 20;

bool readEventsFile(const std::string& path, std::string& text, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    error = "Cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat st {};
  bool good = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kMaxEventsBytes;
  if (!good) error = path + " is not an events file (a text file of at most 1 MB)";
  text.resize(good ? size_t(st.st_size) : 0);
  size_t done = 0;
  while (good && done < text.size()) {
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = "Cannot read " + path + ": " + std::strerror(n < 0 ? errno : EIO);
      good = false;
    }
    done += size_t(std::max<ssize_t>(n, 0));
  }
  ::close(fd);
  return good;
}

}  // namespace

bool HeadlessTarget::open(std::string& error) {
  const std::string path = dir_ + "/events";
  std::string text;
  if (!readEventsFile(path, text, error)) return false;
  EventScript script = parseEvents(text);
  if (!script.error.empty()) {
    error = path + " " + script.error;
    return false;
  }
  events_ = std::move(script.events);
  addEventSource(*this);
  opened_ = true;
  return true;
}

void HeadlessTarget::close() {
  if (opened_) removeEventSource(*this);
  opened_ = false;
}

void HeadlessTarget::show(std::span<const uint8_t> frame) {
  last_.assign(frame.begin(), frame.end());
  if (!hidden_ && !ended_) writeFrame(last_);
}

void HeadlessTarget::waiting() {
  armed_ = true;
  // Halfway through a click the frame waits for the release: what the press drew is
  // written at once, by show.
  if (ended_ || releasePending_ || writtenFor_ == delivered_) return;
  // In text mode the frame of the event is the text screen as the program waits with it.
  if (hidden_)
    writeFrame(textScreenFrame(displayedTextScreen()));
  else if (!last_.empty())
    writeFrame(last_);
}

void HeadlessTarget::writeFrame(std::span<const uint8_t> picture) {
  char name[32];
  std::snprintf(name, sizeof name, "/%04d.png", delivered_);
  std::string error;
  if (!writePng(dir_ + name, picture, error)) targetFailed(error);
  writtenFor_ = delivered_;
}

bool HeadlessTarget::service(short) {
  if (!armed_) return false;
  armed_ = false;
  if (releasePending_) {
    releasePending_ = false;
    setButtons(0);
    return true;
  }
  if (next_ >= events_.size()) {
    // The end of the script: the program ends as at Escape. Every later wait gets one
    // more, so a box or the zoom view that takes the first cannot keep the program waiting.
    // What they undo is not written: the last frame stays the last event's.
    ended_ = true;
    // A text prompt takes Escape as clearing its line: there the script's end is the
    // window's close, which ends the program from wherever it is.
    if (hidden_)
      windowClosed();
    else
      pushKeyWord(key::kEsc);
    return true;
  }
  const HeadlessEvent& e = events_[next_++];
  ++delivered_;
  switch (e.kind) {
    case HeadlessEvent::Key:
      pushKeyWord(e.word);
      break;
    case HeadlessEvent::Text:
      for (char c : e.text) pushKeyWord(key::ofChar(uint8_t(c)));
      break;
    case HeadlessEvent::Move:
      movePointer(e.x, e.y);
      break;
    case HeadlessEvent::Click:
      movePointer(e.x, e.y);
      setButtons(e.buttons);
      releasePending_ = true;
      break;
  }
  return true;
}

}  // namespace platform::graphics
