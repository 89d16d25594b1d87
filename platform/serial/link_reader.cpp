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
  hungUp_ = false;
  {
    std::lock_guard lock(mutex_);
    reason_.clear();
  }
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

void LinkReader::markHungUp(const std::string& reason) {
  {
    std::lock_guard lock(mutex_);
    if (hungUp_) return;
    reason_ = "Lost the connection on " + path_ + ": " + reason;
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
      markHungUp(std::strerror(errno));
      return;
    }
    if (fds[1].revents & POLLIN) drainCounter(wakeFd_);
    if (stopping_) return;
    if (fds[0].revents & POLLIN) {
      ssize_t got = ::read(fd_, bytes, size_t(room));
      if (got > 0) {
        for (ssize_t i = 0; i < got; ++i) {
          if (!ring_->store(bytes[i], settings_.xonXoff)) continue;
          int failed = writeByte(fd_, kXoff, deadlineAfter(settings_.timeoutSeconds));
          if (failed != 0 && failed != ETIMEDOUT) markHungUp(std::strerror(failed));
        }
        signal();
        continue;
      }
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      markHungUp(got == 0 ? "the device hung up" : std::strerror(errno));
      return;
    }
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      markHungUp("the device hung up");
      return;
    }
  }
}

}  // namespace platform::serial
