// The data cycle the builder records: AIRAC effective dates, the cycle a FlightGear apt.dat
// names, and the cycle file written beside the data only when the sources name a cycle.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/text/data_cycle.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/airac_cycle.h"
#include "tools/databuild/tests/fixture_build.h"

namespace {

TEST(AiracCycle, EffectiveDatesEvery28DaysFromTheEpoch) {
  struct Case {
    int year, number;
    const char* date;  // "" when the year has no such cycle
  } cases[] = {
      {2020, 1, "2020-01-02"},   // the epoch
      {2020, 14, "2020-12-31"},  // a year of 14 cycles
      {2013, 1, "2013-01-10"},
      {2013, 10, "2013-09-19"},  // the bundled FlightGear data's
      {2026, 1, "2026-01-22"},
      {2026, 13, "2026-12-24"},
      {2026, 14, ""},  // 2027's first
      {2013, 0, ""},
  };
  for (const Case& c : cases) {
    auto cycle = databuild::airacCycle(c.year, c.number);
    EXPECT_EQ(cycle ? cycle->effectiveDate() : "", c.date) << c.year << "." << c.number;
  }
}

TEST(AiracCycle, TheCycleAFlightGearVersionLineNames) {
  auto cycle = databuild::flightGearCycle(
      "1000 Version - data cycle 2013.10, build 20131335, metadata AptXP1000.");
  ASSERT_TRUE(cycle);
  EXPECT_EQ(cycle->text(), "2013-09-19 FlightGear 2013.10");
  for (const char* line :
       {"1000 Version - hand-written fixture", "1000 Version - data cycle 2013.15, build 1",
        "1000 Version - data cycle 13.10", "1000 Version - data cycle 2013.1x"})
    EXPECT_FALSE(databuild::flightGearCycle(line)) << line;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(AiracCycle, TheFlightGearBuildWritesTheCycleItsAptDatNames) {
  ScratchDir dir("databuild-cycle-");
  std::string apt = readFile(fixturePath("apt.dat"));
  const std::string version = "1000 Version - hand-written fixture";
  ASSERT_NE(apt.find(version), std::string::npos);
  apt.replace(apt.find(version), version.size(),
              "1000 Version - data cycle 2013.10, build 20131335,");
  ScratchDir::write("apt.dat", apt);
  ASSERT_EQ(makeSqliteFromSql(readFile(fixturePath("airports.sql")), "cities.sqlite"), "");
  auto build = [](const std::string& aptPath, const std::string& out) {
    return runProgram(
        "databuild",
        {"--apt", aptPath, "--nav", fixturePath("nav.dat"), "--fix", fixturePath("fix.dat"),
         "--awy", fixturePath("awy.dat"), "--cities", "cities.sqlite", "--wmm",
         fixturePath("wmm-2025.json"), "--date", kFixtureModelDate, "--out", out});
  };
  ProgramRun named = build("apt.dat", "named");
  ASSERT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(ScratchDir::read("named/cycle.txt"), "2013-09-19 FlightGear 2013.10\n");
  EXPECT_NE(named.out.find("data cycle 2013-09-19 FlightGear 2013.10"), std::string::npos)
      << named.out;
  ProgramRun unnamed = build(fixturePath("apt.dat"), "unnamed");  // the fixture's names none
  ASSERT_EQ(unnamed.status, 0) << unnamed.err;
  EXPECT_FALSE(ScratchDir::exists("unnamed/cycle.txt"));
  EXPECT_EQ(ScratchDir::read("named/apt.dat"), ScratchDir::read("unnamed/apt.dat"));
}

}  // namespace
