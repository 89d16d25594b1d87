// The data cycle as the planner shows it: the help window's line and the start-up warning,
// on a fixed date.
#include <gtest/gtest.h>

#include <chrono>

#include "plandesk/data_cycle_notice.h"

namespace {

using namespace std::chrono;

common::DataCycle cycleOf(int y, int m, int d) { return common::DataCycle{y, m, d, "FAA NASR"}; }

TEST(DataCycleWarning, OnlyACycleMoreThan56DaysOldOnTheDayWarns) {
  struct Case {
    sys_days cycle, today;
    bool warns;
  } cases[] = {
      {2026y / 10 / 29, 2026y / 12 / 24, false},  // 56 days: two cycles, still current
      {2026y / 10 / 29, 2026y / 12 / 25, true},   // 57 days
      {2026y / 10 / 29, 2026y / 10 / 29, false},  // effective today
      {2026y / 10 / 29, 2026y / 10 / 1, false},   // not yet effective
      {2023y / 12 / 28, 2024y / 2 / 22, false},   // 56 days over a year end and a leap February
      {2023y / 12 / 28, 2024y / 2 / 23, true},
      {2013y / 9 / 19, 2027y / 1 / 4, true},  // the FlightGear cycle, years old
  };
  for (const Case& c : cases) {
    const year_month_day ymd{c.cycle};
    const auto cycle =
        cycleOf(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())));
    const std::string warning = plandesk::cycleWarning(cycle, c.today);
    if (c.warns)
      EXPECT_EQ(warning, "Data cycle " + cycle.effectiveDate() +
                             " is over 56 days old: the data may be out of date")
          << cycle.effectiveDate() << " on " << (c.today - c.cycle).count() << " days";
    else
      EXPECT_EQ(warning, "") << cycle.effectiveDate() << " on " << (c.today - c.cycle).count()
                             << " days";
  }
}

TEST(DataCycleWarning, NoCycleFileNoWarning) {
  EXPECT_EQ(plandesk::cycleWarning(std::nullopt, 2027y / 1 / 4), "");
}

TEST(DataCycleHelpLine, NamesTheCycleOrSaysItIsUnknown) {
  EXPECT_EQ(plandesk::cycleHelpLine(cycleOf(2026, 10, 29)), " DATA  2026-10-29 FAA NASR");
  EXPECT_EQ(plandesk::cycleHelpLine(std::nullopt), " DATA  cycle unknown");
}

}  // namespace
