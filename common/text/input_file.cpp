#include "common/text/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace common {

int openRegularFile(const std::string& path, OpenFailure& failure) {
  failure = {};
  // O_NONBLOCK: opening a FIFO would otherwise wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    failure.error = errno;
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    failure.notRegular = true;
    return -1;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::FILE* openForReading(const std::string& path, OpenFailure& failure) {
  int fd = openRegularFile(path, failure);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) {
    failure.error = errno;
    ::close(fd);
  }
  return file;
}

std::FILE* openForReading(const std::string& path) {
  OpenFailure ignored;
  return openForReading(path, ignored);
}

std::string notRegularFile(const std::string& name) { return name + ": not a regular file"; }

}  // namespace common
