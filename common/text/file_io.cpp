#include "common/text/file_io.h"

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
constexpr int kNoUnnamedFiles = -1;

bool namedTemporariesOnly = false;

// The target's name with the process id and an attempt count after it: never the name of
// a work file, nor of another writer's temporary.
std::string temporaryName(const std::string& path, unsigned attempt) {
  return strfmt("%s.%ld-%u.tmp", path.c_str(), static_cast<long>(::getpid()), attempt);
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
  if (name.size() <= base.size() + 1 || name.substr(0, base.size()) != base || name[base.size()] != '.') return 0;
  name.remove_prefix(base.size() + 1);
  long pid = 0;
  unsigned attempt = 0;
  auto [afterPid, pidError] = std::from_chars(name.data(), name.data() + name.size(), pid);
  if (pidError != std::errc() || pid <= 0 || afterPid == name.data() + name.size() || *afterPid != '-') return 0;
  const char* end = name.data() + name.size();
  auto [afterAttempt, attemptError] = std::from_chars(afterPid + 1, end, attempt);
  if (attemptError != std::errc() || std::string_view(afterAttempt, std::size_t(end - afterAttempt)) != ".tmp") return 0;
  return pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

// Removes the temporaries of target that writers killed in the middle of a write left
// behind, so that they never pile up. Only regular files of writers that no longer run.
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

// The new file keeps the old one's permissions (a pilot's private route file stays so),
// then takes the content. 0 or the errno.
int fill(int fd, const struct stat* replaced, std::string_view content) {
  if (replaced != nullptr && ::fchmod(fd, replaced->st_mode & 07777) != 0) return errno;
  return writeAll(fd, content) ? 0 : errno;
}

// Gives the unnamed file of fd a temporary name beside target. 0, EEXIST when every name
// was taken, or kNoUnnamedFiles when it cannot be linked here at all.
int linkTemporary(int fd, const std::string& target, std::string& temporary) {
  const std::string byProc = strfmt("/proc/self/fd/%d", fd);
  for (unsigned attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    temporary = temporaryName(target, attempt);
    // A name already there (a file, or a link to one) is never written through: linkat
    // refuses it and the next name is tried.
    if (::linkat(AT_FDCWD, byProc.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno == EEXIST) continue;
    // Without /proc: the descriptor itself, where this process may link it so.
    if (::linkat(fd, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) == 0) return 0;
    if (errno == EEXIST) continue;
    return kNoUnnamedFiles;
  }
  return EEXIST;
}

// Writes an unnamed file in target's directory, names it and renames it over target: a
// writer killed before the end leaves nothing. 0, the errno, or kNoUnnamedFiles when the
// file system or the kernel has no unnamed files.
int writeThroughUnnamedFile(const std::string& target, const struct stat* replaced, std::string_view content) {
  const int fd = ::open(directoryToOpen(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0)
    return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? kNoUnnamedFiles : errno;
  std::string temporary;
  int error = fill(fd, replaced, content);
  if (error == 0) error = linkTemporary(fd, target, temporary);
  const bool linked = error == 0;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0 && linked) ::unlink(temporary.c_str());
  return error;
}

// The same through a named temporary, for file systems without unnamed files. A writer
// killed before the end leaves the temporary, which the next write removes.
int writeThroughNamedFile(const std::string& target, const struct stat* replaced, std::string_view content) {
  std::string temporary;
  int fd = -1;
  for (unsigned attempt = 0; fd < 0 && attempt < kTemporaryAttempts; ++attempt) {
    temporary = temporaryName(target, attempt);
    // O_EXCL: a file or link already under that name is never written through.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;
  int error = fill(fd, replaced, content);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) ::unlink(temporary.c_str());
  return error;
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

std::string writtenFile(const std::string& path) {
  std::string target;
  int error = 0;
  return resolveLinks(path, target, error) ? target : path;
}

WriteResult writeWholeFile(const std::string& path, std::string_view content) {
  std::string target;
  int error = 0;
  if (!resolveLinks(path, target, error)) return {error};
  struct stat replaced;
  const bool replacing = ::stat(target.c_str(), &replaced) == 0;
  if (replacing && !S_ISREG(replaced.st_mode)) return {S_ISDIR(replaced.st_mode) ? EISDIR : EINVAL};

  removeStaleTemporaries(target);
  const struct stat* old = replacing ? &replaced : nullptr;
  error = namedTemporariesOnly ? kNoUnnamedFiles : writeThroughUnnamedFile(target, old, content);
  if (error == kNoUnnamedFiles) error = writeThroughNamedFile(target, old, content);
  return {error};
}

void useNamedTemporariesOnly(bool named) { namedTemporariesOnly = named; }

std::string unableToWrite(const std::string& file) { return "UNABLE TO WRITE " + file; }

}  // namespace common
