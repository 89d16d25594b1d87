#include "addendum/filed_plan.h"

#include <ctime>

#include "addendum/icao_page.h"
#include "addendum/icao_plan.h"
#include "common/navlog/leg_engine.h"
#include "common/plan/flight_args.h"
#include "common/plan/plan_files.h"
#include "common/text/file_io.h"
#include "platform/printer/printer.h"

namespace addendum {

namespace {

// The total of the log that hardlog printed just before, from the same files and figures.
LogTotal logTotal(const common::SupplementValues& form) {
  common::PlanFiles plan;
  LogTotal total;
  if (!common::readPlanFiles(plan, total.why)) return total;
  const common::NavLog log = common::computeNavLog(plan, common::flightParams(form.figures));
  if (log.windAboveAirspeed) {
    total.why = "a leg into a wind above the TAS";
    return total;
  }
  total.known = true;
  total.minutes = log.totalMinutes;
  return total;
}

}  // namespace

std::string printFiledPlan(const common::SupplementValues& form, const AircraftProfile& profile) {
  const IcaoPlan plan = icaoPlan(form, profile, logTotal(form), std::time(nullptr));
  std::string failure;
  std::string note;
  if (plan.complete()) {
    const common::WriteResult written =
        common::writeWholeFile(kFiledPlanFile, fplMessage(plan.items) + "\r\n");
    failure = written ? "" : common::unableToWrite(kFiledPlanFile);
    note = written ? std::string("Written to ") + kFiledPlanFile + ":" : failure + ".";
  } else {
    note = std::string("None written to ") + kFiledPlanFile + "; the plan lacks:";
  }
  platform::printer::write(icaoPage(plan, note));
  return failure;
}

}  // namespace addendum
