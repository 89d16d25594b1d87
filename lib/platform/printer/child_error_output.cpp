/*
 * Drains the pipe that carries a child's standard error and reports what came through. Our copy of
 * the write end has to be closed once the child holds its own, since read reports the end only
 * when no writer is left. Each readWaiting call then feeds kept_ and dropped_, from which text and
 * firstLine are built.
 */
#include "platform/printer/child_error_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform::printer {

ChildErrorOutput::ChildErrorOutput() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  readFd_ = fds[0];
  writeFd_ = fds[1];
  ::fcntl(readFd_, F_SETFL, ::fcntl(readFd_, F_GETFL) | O_NONBLOCK);
}

ChildErrorOutput::~ChildErrorOutput() {
  closeChildEnd();
  if (readFd_ >= 0) ::close(readFd_);
}

void ChildErrorOutput::closeChildEnd() {
  if (writeFd_ >= 0) ::close(writeFd_);
  // Keeps the destructor from closing the same number again, when it may already belong to another
  // file.
  writeFd_ = -1;
}

void ChildErrorOutput::readWaiting() {
  // A bounded stretch at a time, so that a program that never stops writing cannot keep
  // the caller here.
  char buffer[16384];
  for (int reads = 0; readFd_ >= 0 && reads < 64; ++reads) {
    const ssize_t n = ::read(readFd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n <= 0) {
      ::close(readFd_);
      readFd_ = -1;
      return;
    }
    // kept_ never outgrows kKept, so this cannot wrap: with 65000 bytes kept, room is 536, and a
    // read of 1000 adds 464 to dropped_.
    const std::size_t room = kKept - kept_.size();
    const std::size_t taken = std::min(room, std::size_t(n));
    kept_.append(buffer, taken);
    dropped_ += std::size_t(n) - taken;
  }
}

std::string ChildErrorOutput::text() const {
  if (dropped_ == 0) return kept_;
  return kept_ + "\n[" + std::to_string(dropped_) + " more bytes of standard error not kept]\n";
}

std::string ChildErrorOutput::firstLine() const {
  std::string line = kept_.substr(0, 80);
  line = line.substr(0, line.find_first_of("\r\n"));
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127) c = '?';
  return line;
}

}  // namespace platform::printer
