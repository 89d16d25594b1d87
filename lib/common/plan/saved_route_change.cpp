#include "common/plan/saved_route_change.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "common/text/file_io.h"
#include "common/text/input_file.h"

namespace common {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kLockRetry{20};

// An exclusive lock on a lock file, taken with a time-out. The lock file is removed while
// the lock is held, so a waiter that had opened it before finds it gone and takes the new one.
class ChangeLock {
 public:
  ~ChangeLock() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
  }

  // 0 when held; EWOULDBLOCK when another holder kept it for the whole wait; else the errno.
  int take(const std::string& path, std::chrono::milliseconds wait) {
    path_ = path;
    const Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
      const int fd =
          ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
      if (fd < 0) return errno;
      struct stat held {};
      const int statError = ::fstat(fd, &held) != 0 ? errno : 0;
      if (statError != 0 || !S_ISREG(held.st_mode)) {
        ::close(fd);
        return statError != 0 ? statError : EINVAL;
      }
      if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat named;
        if (::stat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino) {
          fd_ = fd;
          return 0;
        }
        ::close(fd);  // the holder before removed it: take the one there now
        continue;
      }
      const int error = errno;
      ::close(fd);
      if (error != EWOULDBLOCK && error != EINTR) return error;
      if (Clock::now() >= deadline) return EWOULDBLOCK;
      std::this_thread::sleep_for(kLockRetry);
    }
  }

 private:
  std::string path_;
  int fd_ = -1;
};

// Why the lock file could not be taken, naming it: a directory, a link or another file that
// is no regular one stands under its name, or the system's text for the open's error.
std::string lockFault(const std::string& path, int error) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    return S_ISDIR(st.st_mode) ? path + ": " + std::strerror(EISDIR) : notRegularFile(path);
  return path + ": " + std::strerror(error);
}

int readError(const OpenFailure& failure) {
  if (failure.error != 0) return failure.error;
  return failure.notRegular ? EISDIR : EIO;
}

}  // namespace

SavedRouteChange changeSavedRoutes(const std::function<bool(SavedRouteFile&)>& edit,
                                   const SavedRouteChangeOptions& options) {
  SavedRouteChange change;
  ChangeLock lock;
  const std::string lockPath = writtenFile(options.path) + ".lock";
  if (const int error = lock.take(lockPath, options.lockWait); error != 0) {
    change.error = error;
    if (error == EWOULDBLOCK) {
      change.status = SavedRouteChangeStatus::Busy;
    } else {
      change.status = SavedRouteChangeStatus::LockFailed;
      change.lockFault = lockFault(lockPath, error);
    }
    return change;
  }
  OpenFailure failure;
  if (!readSavedRouteFile(change.before, failure, options.path) &&
      !(options.createMissing && failure.error == ENOENT)) {
    // Records that could not be read would be lost by writing the file again.
    change.status = SavedRouteChangeStatus::ReadFailed;
    change.error = readError(failure);
    return change;
  }
  change.after = change.before;
  if (!edit(change.after)) {
    change.status = SavedRouteChangeStatus::Unchanged;
    return change;
  }
  if (const WriteResult written = writeSavedRouteFile(change.after, options.path); !written) {
    change.status = SavedRouteChangeStatus::WriteFailed;
    change.error = written.error;
    change.after = change.before;
    return change;
  }
  change.status = SavedRouteChangeStatus::Changed;
  return change;
}

std::string savedRoutesBusy() {
  return std::string(kSavedRouteFile) + " is in use by another program: nothing changed";
}

}  // namespace common
