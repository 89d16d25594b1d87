#pragma once
// One planner per working directory: the work files are the plan, and two shells in one
// directory would overwrite each other's. The lock is an advisory lock on a file of the
// directory, held for the run; it goes with the process, so a crash leaves nothing locked.
#include <string>

namespace plandesk {

inline constexpr const char* kPlannerLockFile = "plandesk.lock";

// Takes the lock for the rest of the run: "" when held, else why not ("Another planner is
// running in this directory").
std::string takePlannerLock();

}  // namespace plandesk
