#include "common/text/replacing_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>

#include "common/text/strfmt.h"

namespace common {

namespace {

constexpr unsigned kTemporaryAttempts = 16;
constexpr int kMaxLinks = 40;  // the kernel's own limit on a chain of links

// The target's name with the process id and an attempt count after it: never the name of
// a work file, nor of another writer's temporary.
std::string temporaryName(const std::string& path, pid_t pid, unsigned attempt) {
  return strfmt("%s.%ld-%u.tmp", path.c_str(), static_cast<long>(pid), attempt);
}

// "dir/" of "dir/name", "" of a bare name.
std::string directoryPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string directoryToOpen(const std::string& path) {
  const std::string dir = directoryPart(path);
  return dir.empty() ? "." : dir;
}

// The writer's process id when name is one of base's temporaries ("base.PID-N.tmp").
pid_t temporaryWriter(std::string_view name, std::string_view base) {
  if (name.size() <= base.size() + 1 || name.substr(0, base.size()) != base ||
      name[base.size()] != '.')
    return 0;
  name.remove_prefix(base.size() + 1);
  long pid = 0;
  unsigned attempt = 0;
  auto [afterPid, pidError] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (pidError != std::errc() || pid <= 0 || afterPid == name.data() + name.size() ||
      *afterPid != '-')
    return 0;
  const char* end = name.data() + name.size();
  auto [afterAttempt, attemptError] = std::from_chars(afterPid + 1, end, attempt);
  if (attemptError != std::errc() ||
      std::string_view(afterAttempt, std::size_t(end - afterAttempt)) != ".tmp")
    return 0;
  return pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

bool noUnnamedFiles(int error) { return error == EOPNOTSUPP || error == EISDIR || error == EINVAL; }

// Gives the unnamed file of fd a temporary name beside target. 0, EEXIST when every name
// was taken, or kCannotLinkUnnamed when it cannot be linked here at all.
int linkTemporary(int fd, const std::string& target, std::string& temporary) {
  const std::string byProc = strfmt("/proc/self/fd/%d", fd);
  for (unsigned attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    temporary = temporaryName(target, ::getpid(), attempt);
    // A name already there (a file, or a link to one) is never written through: linkat
    // refuses it and the next name is tried.
    if (::linkat(AT_FDCWD, byProc.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return 0;
    if (errno == EEXIST) continue;
    // Without /proc: the descriptor itself, where this process may link it so.
    if (::linkat(fd, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno == EEXIST) continue;
    return ReplacingFile::kCannotLinkUnnamed;
  }
  return EEXIST;
}

// A named temporary beside target, created anew: O_EXCL, so a file or link already under
// that name is never written through. The descriptor, or -1 with errno set.
int createNamedTemporary(const std::string& target, std::string& temporary) {
  for (unsigned attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    temporary = temporaryName(target, ::getpid(), attempt);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

bool resolveLinks(const std::string& path, std::string& target, int& error) {
  std::string current = path;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      // Not there (a new file, or a dangling link's target) or no link: written here.
      target = current;
      return true;
    }
    std::string link(std::size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
    const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
    if (length < 0) {
      error = errno;
      return false;
    }
    if (std::size_t(length) >= link.size()) {  // the link changed while it was read
      error = ENAMETOOLONG;
      return false;
    }
    link.resize(std::size_t(length));
    current = !link.empty() && link.front() == '/' ? link : directoryPart(current) + link;
  }
  error = ELOOP;
  return false;
}

std::string temporaryNameOf(const std::string& target, pid_t pid) {
  return temporaryName(target, pid, 0);
}

void removeStaleTemporaries(const std::string& target) {
  const std::string dir = directoryPart(target);
  const std::string base = target.substr(dir.size());
  DIR* entries = ::opendir(directoryToOpen(target).c_str());
  if (entries == nullptr) return;
  while (const dirent* entry = ::readdir(entries)) {
    const pid_t writer = temporaryWriter(entry->d_name, base);
    if (writer == 0 || writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
    const std::string stale = dir + entry->d_name;
    struct stat st;
    if (::lstat(stale.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(stale.c_str());
  }
  ::closedir(entries);
}

int ReplacingFile::open(const std::string& target, bool unnamed) {
  close();
  int error = 0;
  if (!resolveLinks(target, target_, error)) return error;
  struct stat old {};
  const bool replacing = ::stat(target_.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) return S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
  removeStaleTemporaries(target_);

  if (unnamed)
    fd_ = ::open(directoryToOpen(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ < 0 && (!unnamed || noUnnamedFiles(errno)))
    fd_ = createNamedTemporary(target_, temporary_);
  if (fd_ < 0) {
    error = errno;
    temporary_.clear();
    return error;
  }
  // The new file keeps the old one's permissions: a pilot's private file stays private.
  if (replacing && ::fchmod(fd_, old.st_mode & 07777) != 0) {
    error = errno;
    close();
    return error;
  }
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
    if (int error = linkTemporary(fd_, target_, name)) return error;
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

int ReplacingFile::commit() {
  if (fd_ < 0) return EBADF;
  if (published_) return close();
  std::string name = temporary_;
  int error = name.empty() ? linkTemporary(fd_, target_, name) : 0;
  const bool named = error == 0;
  if (::close(fd_) != 0 && error == 0) error = errno;
  fd_ = -1;
  temporary_.clear();
  if (error == 0 && ::rename(name.c_str(), target_.c_str()) != 0) error = errno;
  if (error != 0 && named) ::unlink(name.c_str());
  return error;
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

}  // namespace common
