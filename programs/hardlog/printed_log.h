#pragma once
// The printed navigation log: a 132-column table in condensed print, one row of two lines
// per leg from its FROM point to its TO point, 18 legs on the first page and 17 on each
// further one, with the trip summary and the fuel check on the first page.
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

#include "common/navlog/leg_engine.h"
#include "common/plan/plan_files.h"

namespace hardlog {

// Writes the whole log computed from the plan to out: a form feed before each page, then its
// header. beforeHeader runs after each form feed, before the header's bytes (the printer
// check). departure: minutes after midnight, or none for an ARRIVAL column left to the pilot.
void printNavLog(std::FILE* out, const common::PlanFiles& plan, const common::NavLog& log,
                 const common::FlightParams& params, std::optional<int> departure,
                 const std::function<void()>& beforeHeader = {});

}  // namespace hardlog
