#include "plandesk/data_cycle_notice.h"

#include <ctime>

#include "plandesk/notice_box.h"

namespace plandesk {

namespace {

std::chrono::sys_days localToday() {
  using namespace std::chrono;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return sys_days{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                  day{static_cast<unsigned>(local.tm_mday)}};
}

}  // namespace

std::string cycleHelpLine(const std::optional<common::DataCycle>& cycle) {
  return " DATA  " + (cycle ? cycle->text() : std::string("cycle unknown"));
}

std::string cycleWarning(const std::optional<common::DataCycle>& cycle,
                         std::chrono::sys_days today) {
  if (!cycle || (today - std::chrono::sys_days{cycle->calendarDate()}).count() <= kCycleWarningDays)
    return "";
  return "Data cycle " + cycle->effectiveDate() + " is over " + std::to_string(kCycleWarningDays) +
         " days old: the data may be out of date";
}

void warnOfAnOldCycle() {
  const std::string warning = cycleWarning(common::readDataCycle(), localToday());
  if (!warning.empty()) writeRow25(warning);
}

}  // namespace plandesk
