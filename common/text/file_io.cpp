#include "common/text/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/text/strfmt.h"

namespace common {

namespace {

constexpr unsigned kTemporaryAttempts = 16;

// The target's name with the process id and an attempt count after it: never the name of
// a work file, nor of another writer's temporary.
std::string temporaryName(const std::string& path, unsigned attempt) {
  return strfmt("%s.%ld-%u.tmp", path.c_str(), static_cast<long>(::getpid()), attempt);
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

WriteResult writeWholeFile(const std::string& path, std::string_view content) {
  struct stat target;
  const bool replacing = ::stat(path.c_str(), &target) == 0;
  if (replacing && !S_ISREG(target.st_mode)) return {S_ISDIR(target.st_mode) ? EISDIR : EINVAL};

  std::string temporary;
  int fd = -1;
  for (unsigned attempt = 0; fd < 0 && attempt < kTemporaryAttempts; ++attempt) {
    temporary = temporaryName(path, attempt);
    // O_EXCL: a file or link already under that name is never written through.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return {errno};
  }
  if (fd < 0) return {EEXIST};

  // The new file keeps the old one's permissions: a pilot's private route file stays so.
  int error = replacing && ::fchmod(fd, target.st_mode & 07777) != 0 ? errno : 0;
  if (error == 0 && !writeAll(fd, content)) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.c_str());
  return {error};
}

std::string unableToWrite(const std::string& file) { return "UNABLE TO WRITE " + file; }

}  // namespace common
