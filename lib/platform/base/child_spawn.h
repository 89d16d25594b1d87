#pragma once
// The attributes every child program is started with, whoever starts it: no signal blocked,
// and the signals a program must meet in their ordinary state set back to their defaults,
// whatever the parent does with them (the terminal's restore handlers, an ignored SIGPIPE).
#include <spawn.h>

namespace platform {

class ChildSpawnAttributes {
 public:
  ChildSpawnAttributes();
  ~ChildSpawnAttributes();
  ChildSpawnAttributes(const ChildSpawnAttributes&) = delete;
  ChildSpawnAttributes& operator=(const ChildSpawnAttributes&) = delete;

  // For posix_spawn; null when the attributes could not be set up.
  const posix_spawnattr_t* get() const { return ok_ ? &attr_ : nullptr; }
  bool ok() const { return ok_; }

 private:
  posix_spawnattr_t attr_;
  bool ok_ = false;
};

}  // namespace platform
