/*
 * Takes a terminal device from its configured path to a ready descriptor and back. openDevice
 * keeps the settings it found in SerialDevice and applies the link's to a copy; closeDevice puts
 * the kept ones back, so both must work on the same struct. In between, writeByte needs only the
 * descriptor and pairs a non-blocking write with poll. An fd of -1 marks a device that is not
 * open.
 */
#include "platform/serial/serial_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/base/settings.h"
#include "platform/serial/line_settings.h"

namespace platform::serial {

namespace {

bool fail(SerialDevice& device, std::string& error, const std::string& what) {
  error = what;
  if (device.fd >= 0) ::close(device.fd);
  device.fd = -1;
  return false;
}

// Reads errno, so it must run before any further system call; openDevice builds the text before
// fail closes the descriptor.
std::string withErrno(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

std::string devicePath(int port) {
  if (port != 1 && port != 2) return "";
  return platform::setting(port == 1 ? "serial1" : "serial2");
}

bool openDevice(const std::string& path, const LinkSettings& settings, SerialDevice& device,
                std::string& error) {
  // The old fd is overwritten, not closed, so the device must already be closed.
  device = SerialDevice{};
  device.path = path;
  // Non-blocking, so that a modem line without carrier does not hold the open; the link
  // waits with poll from then on.
  device.fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (device.fd < 0) return fail(device, error, withErrno("Unable to open", path));
  if (!::isatty(device.fd))
    return fail(device, error, "Unable to use " + path + ": not a terminal device");
  if (::tcgetattr(device.fd, &device.original) != 0)
    return fail(device, error, withErrno("Unable to set up", path));
  // Edits a copy, because original must stay as found for closeDevice.
  termios t = device.original;
  std::string why;
  if (!applyLineSettings(t, settings, why)) return fail(device, error, why + " on " + path);
  if (::tcsetattr(device.fd, TCSANOW, &t) != 0)
    return fail(device, error, withErrno("Unable to set up", path));
  // A pseudo-terminal has no modem lines; that is no fault.
  int lines = TIOCM_DTR | TIOCM_RTS;
  if (::ioctl(device.fd, TIOCMBIS, &lines) != 0 && errno != ENOTTY && errno != EINVAL) {
    // Built first, since the tcsetattr below may change errno.
    std::string what = withErrno("Unable to raise the modem lines of", path);
    ::tcsetattr(device.fd, TCSANOW, &device.original);
    return fail(device, error, what);
  }
  ::tcflush(device.fd, TCIOFLUSH);
  return true;
}

void closeDevice(SerialDevice& device) {
  if (device.fd < 0) return;
  ::tcsetattr(device.fd, TCSANOW, &device.original);
  ::close(device.fd);
  device.fd = -1;
}

int writeByte(int fd, uint8_t byte, LinkClock::time_point deadline) {
  for (;;) {
    ssize_t n = ::write(fd, &byte, 1);
    if (n == 1) return 0;
    if (n < 0 && errno != EAGAIN && errno != EINTR) return errno;
    // Rounded up: 0.4 ms left becomes 1, not a poll of 0 that would spin until the deadline. The
    // write comes first, so even a passed deadline gets one attempt.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - LinkClock::now()).count();
    if (left <= 0) return ETIMEDOUT;
    pollfd p{fd, POLLOUT, 0};
    if (::poll(&p, 1, int(std::min<long long>(left, 1000))) < 0 && errno != EINTR) return errno;
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) return EIO;
  }
}

}  // namespace platform::serial
