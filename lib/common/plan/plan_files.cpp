#include "common/plan/plan_files.h"

#include "common/text/file_io.h"
#include "common/text/input_file.h"

namespace common {

bool readPlanFiles(PlanFiles& plan, std::string& error) {
  for (const char* name : {kEndpointFile, kWindFile, kRouteFile}) {
    OpenFailure failure;
    if (!File(openForReading(name, failure))) {
      error = openFailed(name, failure);
      return false;
    }
  }
  return readEndpointFile(plan.origin, plan.destination, error) &&
         readRouteFile(plan.waypoints, error) &&
         readWindFile(plan.winds, error, plan.waypoints.size() + 1);
}

}  // namespace common
