#include "platform/serial/link_reader.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/serial/serial_device.h"

namespace platform::serial {

namespace {

void post(int fd) {
  uint64_t one = 1;
  // A full counter is already readable; nothing is lost by a failed post.
  [[maybe_unused]] ssize_t n = ::write(fd, &one, sizeof one);
}

void drainCounter(int fd) {
  uint64_t value;
  [[maybe_unused]] ssize_t n = ::read(fd, &value, sizeof value);
}

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

bool LinkReader::start(int fd, const std::string& path, const LinkSettings& settings,
                       ReceiveRing& ring, std::string& error) {
  stop();
  fd_ = fd;
  path_ = path;
  settings_ = settings;
  ring_ = &ring;
  stopping_ = false;
  stalled_ = false;
  forgetLoss();
  wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  eventFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd_ < 0 || eventFd_ < 0) {
    error = std::string("Unable to start the serial reader: ") + std::strerror(errno);
    closeFd(wakeFd_);
    closeFd(eventFd_);
    return false;
  }
  thread_ = std::thread([this] { run(); });
  return true;
}

void LinkReader::stop() {
  if (thread_.joinable()) {
    stopping_ = true;
    post(wakeFd_);
    thread_.join();
  }
  closeFd(wakeFd_);
  closeFd(eventFd_);
}

void LinkReader::forgetLoss() {
  std::lock_guard lock(mutex_);
  hungUp_ = false;
  reason_.clear();
}

void LinkReader::sendControl(uint8_t byte) {
  int failed = writeByte(fd_, byte, deadlineAfter(settings_.timeoutSeconds));
  if (failed != 0 && failed != ETIMEDOUT) markHungUp(failed);
}

void LinkReader::settleFlow() {
  std::lock_guard lock(flowMutex_);
  if (ring_->claimXoff()) sendControl(kXoff);
  // The taker may have emptied the ring between this side's look and its claim; the XON it
  // could not see due is sent here.
  if (ring_->claimXon()) sendControl(kXon);
}

void LinkReader::roomFreed() {
  if (stalled_.exchange(false)) post(wakeFd_);
}

void LinkReader::clearEvents() {
  if (eventFd_ >= 0) drainCounter(eventFd_);
}

bool LinkReader::waitFor(LinkClock::time_point deadline, const std::function<bool()>& done) {
  std::unique_lock lock(mutex_);
  return changed_.wait_until(lock, deadline, done);
}

std::string LinkReader::lossReason() const {
  std::lock_guard lock(mutex_);
  return reason_;
}

void LinkReader::markHungUp(int error) {
  {
    std::lock_guard lock(mutex_);
    if (hungUp_) return;
    const char* why = error == EIO || error == EPIPE ? "the device hung up" : std::strerror(error);
    reason_ = "Lost the connection on " + path_ + ": " + why;
    hungUp_ = true;
  }
  changed_.notify_all();
  if (eventFd_ >= 0) post(eventFd_);
}

void LinkReader::signal() {
  // Taken and let go at once, so that a waiter between its look and its sleep is not missed.
  { std::lock_guard lock(mutex_); }
  changed_.notify_all();
  post(eventFd_);
}

void LinkReader::run() {
  uint8_t bytes[kRingSize];
  while (!stopping_) {
    int room = ring_->room();
    if (room == 0) {
      // Stalled is set before the second look, so a take in between either is seen here or
      // sees the flag and wakes us.
      stalled_ = true;
      room = ring_->room();
      if (room > 0) stalled_ = false;
    }
    pollfd fds[2] = {{fd_, short(room > 0 ? POLLIN : 0), 0}, {wakeFd_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      markHungUp(errno);
      return;
    }
    if (fds[1].revents & POLLIN) drainCounter(wakeFd_);
    if (stopping_) return;
    if (fds[0].revents & POLLIN) {
      ssize_t got = ::read(fd_, bytes, size_t(room));
      if (got > 0) {
        for (ssize_t i = 0; i < got; ++i) {
          // Set before the flag, so that whoever sees the line held sees since when.
          if (settings_.xonXoff && bytes[i] == kXoff && !ring_->transmitPaused())
            heldSince_ = LinkClock::now().time_since_epoch().count();
          if (ring_->store(bytes[i], settings_.xonXoff)) settleFlow();
        }
        signal();
        continue;
      }
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      // A terminal that hung up reads as end of file or EIO.
      markHungUp(got == 0 ? EIO : errno);
      return;
    }
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      markHungUp(EIO);
      return;
    }
  }
}

}  // namespace platform::serial
