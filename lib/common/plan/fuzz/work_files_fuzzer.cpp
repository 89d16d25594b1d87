// Feeds arbitrary bytes to every reader of the plan's work files. The first byte picks the
// file; the rest is its content.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/navlog/leg_engine.h"
#include "common/plan/work_files.h"
#include "tests/support/scratch_dir.h"

using common::computeNavLog;
using common::FlightParams;
using common::keepWaypoints;
using common::kEndpointFile;
using common::kRouteFile;
using common::kWindFile;
using common::PlanFiles;
using common::readPlanFiles;

namespace {

void writeFile(const char* name, const uint8_t* data, size_t size) {
  FILE* file = std::fopen(name, "wb");
  if (!file) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);
}

const char kValidEndpoints[] =
    "KLAX LOS ANGELES INTL                           LOS ANGELES                CA\r\n"
    "KLAX HHR  33.9425 118.4081 -14   126 133.90\r\n"
    "KBOS LOGAN INTL                                 BOSTON                     MA\r\n"
    "KBOS BOS  42.3631  71.0064  15    20 128.80\r\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static ScratchDir dir("navsuite-fuzz-");  // the work files of the whole run
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* targets[] = {kEndpointFile, kRouteFile, kWindFile};
  const char* target = targets[data[0] % 3];
  writeFile(kEndpointFile, reinterpret_cast<const uint8_t*>(kValidEndpoints),
            sizeof kValidEndpoints - 1);
  writeFile(kRouteFile, nullptr, 0);
  writeFile(kWindFile, nullptr, 0);
  writeFile(target, data + 1, size - 1);

  std::string error;
  PlanFiles plan;
  if (readPlanFiles(plan, error)) {
    FlightParams params;
    params.altitude = 8500;
    params.airspeed = 120;
    params.climbSpeed = 80;
    params.climbRate = 500;
    params.fuelRate = 9.5f;
    computeNavLog(plan, params);
  }
  if (target == kRouteFile) keepWaypoints({"LAX", "JAMES", "PDZ"}, error);
  return 0;
}
