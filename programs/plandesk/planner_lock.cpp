#include "plandesk/planner_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plandesk {

std::string takePlannerLock() {
  // Close-on-exec: a child still running after the shell has gone must not keep the lock.
  int fd = ::open(kPlannerLockFile, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) return "";  // held until the program ends
  const int error = errno;
  if (fd >= 0) ::close(fd);
  if (error == EWOULDBLOCK) return "Another planner is running in this directory";
  return std::string("Cannot lock this directory for the planner: ") + kPlannerLockFile + ": " +
         std::strerror(error);
}

}  // namespace plandesk
