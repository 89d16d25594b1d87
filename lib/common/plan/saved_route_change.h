#pragma once
// One change of "myroutes.sav" by any program: the current file read, the one change
// applied and the whole new file written, all under an exclusive lock, so that two programs
// changing the file at once never lose each other's records.
#include <chrono>
#include <functional>
#include <string>

#include "common/plan/saved_routes.h"

namespace common {

// How long a change waits for a lock that another program holds before it gives up.
inline constexpr std::chrono::milliseconds kSavedRouteLockWait{3000};

enum class SavedRouteChangeStatus {
  Changed,     // the new file is written
  Unchanged,   // the change found nothing to do; the file is as it was
  Busy,        // another program held the lock for the whole wait; nothing was read or written
  ReadFailed,  // the current file could not be read (error; ENOENT: there is none)
  LockFailed,  // the lock file cannot serve as one (lockFault says why); nothing read or written
  WriteFailed  // the new file could not be written (error)
};

struct SavedRouteChange {
  SavedRouteChangeStatus status = SavedRouteChangeStatus::Unchanged;
  int error = 0;          // errno of the step that failed
  std::string lockFault;  // LockFailed: "myroutes.sav.lock: Is a directory" and its like
  SavedRouteFile before;  // the file as the change found it (Changed, Unchanged, WriteFailed)
  SavedRouteFile after;   // the file as it now is on disk (Changed, Unchanged)
};

struct SavedRouteChangeOptions {
  bool createMissing = false;  // a missing file is changed as an empty one
  std::chrono::milliseconds lockWait = kSavedRouteLockWait;
  std::string path = kSavedRouteFile;
};

// Applies edit to the file as it is now; edit returns whether it changed anything to write.
// The lock is a file beside the file (or beside the target of a link to it), "NAME.lock",
// held only for the change and removed after it.
SavedRouteChange changeSavedRoutes(const std::function<bool(SavedRouteFile&)>& edit,
                                   const SavedRouteChangeOptions& options = {});

// "myroutes.sav is in use by another program: nothing changed"
std::string savedRoutesBusy();

}  // namespace common
