#pragma once
// The navigation log as an 80-column table with code page 437 box lines ("fplanout.$$$").
#include <string>

#include "common/navlog/leg_engine.h"
#include "common/plan/plan_files.h"
#include "common/plan/work_file_names.h"

using common::kNavLogFile;

namespace logcalc {

// The whole file's bytes, CR LF line ends, of the log computed from the plan with params
// (its fuel figures in the unit entered).
std::string formatNavLog(const common::PlanFiles& plan, const common::NavLog& log,
                         const common::FlightParams& params);

}  // namespace logcalc
