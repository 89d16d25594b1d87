#include "platform/base/child_spawn.h"

#include <signal.h>

namespace platform {

namespace {
const int kDefaultSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGCHLD, SIGWINCH};
}  // namespace

ChildSpawnAttributes::ChildSpawnAttributes() {
  if (posix_spawnattr_init(&attr_) != 0) return;
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int sig : kDefaultSignals) sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(&attr_, &none);
  posix_spawnattr_setsigdefault(&attr_, &defaults);
  posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  ok_ = true;
}

ChildSpawnAttributes::~ChildSpawnAttributes() {
  if (ok_) posix_spawnattr_destroy(&attr_);
}

}  // namespace platform
