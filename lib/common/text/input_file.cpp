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

bool readBoundedFile(const std::string& path, std::size_t maxBytes, std::string& text,
                     OpenFailure& failure) {
  text.clear();
  int fd = openRegularFile(path, failure);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && std::size_t(st.st_size) > maxBytes) {
    ::close(fd);
    failure.tooLarge = true;
    return false;
  }
  // One byte past the bound tells a file that grew since the size was read.
  text.resize(maxBytes + 1);
  std::size_t got = 0;
  while (got < text.size()) {
    ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failure.error = errno;
    if (n <= 0) break;
    got += std::size_t(n);
  }
  ::close(fd);
  text.resize(got);
  if (failure.error == 0 && got > maxBytes) failure.tooLarge = true;
  if (failure.error == 0 && !failure.tooLarge) return true;
  text.clear();
  return false;
}

std::string fileTooLarge(const std::string& name, std::size_t maxBytes) {
  return name + ": larger than " + std::to_string(maxBytes / 1024) + " KB";
}

}  // namespace common
