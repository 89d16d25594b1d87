#pragma once
// A plan on the national data in the current folder (linked or copied there first): the
// endpoints as the planner writes them, the routing expanded by routegen. Call it under
// ASSERT_NO_FATAL_FAILURE.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/plan/work_files.h"
#include "tests/support/airport_endpoint.h"
#include "tests/support/run_program.h"

inline void routeOnNationalData(const char* origin, const char* destination,
                                const std::vector<std::string>& routing) {
  std::string error;
  ASSERT_TRUE(
      common::writeEndpointFile(endpointOfAirport(origin), endpointOfAirport(destination), error))
      << error;
  const ProgramRun route = runProgram("routegen", routing);
  ASSERT_EQ(route.status, 0) << route.out << route.err;
}
