#include "briefer/replacing_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

namespace briefer {

namespace {

// As the kernel's own limit on a chain of links.
constexpr int kMaxLinkHops = 40;

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string lastNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The pid of a name "<base>.<pid>.tmp"; 0 for any other name.
pid_t temporaryPid(const std::string& name, const std::string& base) {
  const std::string suffix = ".tmp";
  if (name.size() <= base.size() + 1 + suffix.size() || !name.starts_with(base + ".") ||
      !name.ends_with(suffix))
    return 0;
  const std::string digits = name.substr(base.size() + 1, name.size() - base.size() - 1 - suffix.size());
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return pid_t(std::stol(digits));
}

// An unnamed file is not to be had there, though a named one may be.
bool noUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

int linkIn(int fd, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno != ENOENT) return errno;
  // No /proc: the descriptor itself, where this process may link it.
  return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

}  // namespace

std::string followLinks(const std::string& path) {
  std::string at = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(at.c_str(), target, sizeof target - 1);
    if (length <= 0) return at;
    const std::string next(target, std::size_t(length));
    at = next.starts_with('/') || at.find('/') == std::string::npos ? next : directoryOf(at) + "/" + next;
  }
  return at;
}

std::string temporaryNameOf(const std::string& target, pid_t pid) {
  return target + "." + std::to_string(long(pid)) + ".tmp";
}

void removeStaleTemporaries(const std::string& target) {
  namespace fs = std::filesystem;
  const std::string directory = directoryOf(target), base = lastNameOf(target);
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const pid_t pid = temporaryPid(it->path().filename().string(), base);
    if (pid <= 0 || pid == ::getpid()) continue;
    if (::kill(pid, 0) != 0 && errno == ESRCH) ::unlink(it->path().c_str());
  }
}

int ReplacingFile::open(const std::string& target, bool unnamed) {
  close();
  target_ = followLinks(target);
  struct stat old {};
  const bool replacing = ::stat(target_.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) return S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
  removeStaleTemporaries(target_);

  if (unnamed) fd_ = ::open(directoryOf(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ < 0 && (!unnamed || noUnnamedFiles(errno))) {
    temporary_ = temporaryNameOf(target_, ::getpid());
    ::unlink(temporary_.c_str());  // one of an earlier process that had this pid
    // O_EXCL: a link put under that name meanwhile is never written through.
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  }
  if (fd_ < 0) {
    const int error = errno;
    temporary_.clear();
    return error;
  }
  // The new log keeps the old one's permissions: a private log stays private.
  if (replacing) ::fchmod(fd_, old.st_mode & 07777);
  return 0;
}

int ReplacingFile::write(std::string_view bytes, std::size_t& written) {
  written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    written += std::size_t(n);
  }
  return 0;
}

int ReplacingFile::publish() {
  if (fd_ < 0 || published_) return 0;
  std::string name = temporary_;
  if (name.empty()) {
    name = temporaryNameOf(target_, ::getpid());
    ::unlink(name.c_str());
    if (int error = linkIn(fd_, name)) return error;
  }
  if (::rename(name.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    // The named temporary stays for the bytes still to come; a link of the unnamed one goes.
    if (temporary_.empty()) ::unlink(name.c_str());
    return error;
  }
  temporary_.clear();
  published_ = true;
  return 0;
}

int ReplacingFile::close() {
  if (fd_ < 0) return 0;
  const int error = ::close(fd_) == 0 ? 0 : errno;
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  published_ = false;
  return error;
}

}  // namespace briefer
