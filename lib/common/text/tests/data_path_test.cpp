#include "common/text/data_path.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "common/text/data_cycle.h"
#include "tests/support/scratch_dir.h"

namespace common {
namespace {

namespace fs = std::filesystem;

// Sets NAVSUITE_DATA for one scope.
class DataVariable {
 public:
  explicit DataVariable(const std::string& value) {
    if (const char* old = std::getenv(kDataDirectoryVariable)) old_ = old, had_ = true;
    ::setenv(kDataDirectoryVariable, value.c_str(), 1);
  }
  ~DataVariable() {
    if (had_)
      ::setenv(kDataDirectoryVariable, old_.c_str(), 1);
    else
      ::unsetenv(kDataDirectoryVariable);
  }

 private:
  std::string old_;
  bool had_ = false;
};

TEST(DataFilePath, WorkingDirectoryFirstThenTheVariable) {
  ScratchDir flight;
  TempDir shared;
  std::ofstream(shared.path() / "apt.idx") << "shared";
  DataVariable variable(shared.path().string());

  EXPECT_EQ(dataFilePath("apt.idx"), (shared.path() / "apt.idx").string());
  ScratchDir::write("apt.idx", "own");
  EXPECT_EQ(dataFilePath("apt.idx"), "apt.idx") << "the pilot's own copy wins";

  // A file found nowhere keeps its own name, so the open's message names it.
  EXPECT_EQ(dataFilePath("nav.idx"), "nav.idx");
  // A dangling link in the flight's folder is the pilot's: it is not skipped.
  fs::create_symlink("/nonexistent/apt.dat", "apt.dat");
  std::ofstream(shared.path() / "apt.dat") << "shared";
  EXPECT_EQ(dataFilePath("apt.dat"), "apt.dat");
}

TEST(DataFilePath, EmptyVariableIsNoDirectory) {
  ScratchDir flight;
  DataVariable variable("");
  for (const std::string& dir : dataDirectories()) EXPECT_FALSE(dir.empty());
  EXPECT_EQ(dataFilePath("apt.idx"), "apt.idx");
}

TEST(DataFilePath, InstalledDirectoryIsBesideTheProgramsBin) {
  const std::string installed = installedDataDirectory();
  const fs::path exe = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(installed, (exe.parent_path().parent_path() / "share/navsuite").string());
}

TEST(DataCycle, ParsesOnlyAWholeValidLine) {
  const auto cycle = parseDataCycle("2026-12-31 FAA NASR\n");
  ASSERT_TRUE(cycle);
  EXPECT_EQ(cycle->year, 2026);
  EXPECT_EQ(cycle->month, 12);
  EXPECT_EQ(cycle->day, 31);
  EXPECT_EQ(cycle->source, "FAA NASR");
  EXPECT_EQ(dataCycleLine(*cycle), "2026-12-31 FAA NASR\n");
  ASSERT_TRUE(parseDataCycle("2024-02-29"));
  EXPECT_EQ(parseDataCycle("2024-02-29")->text(), "2024-02-29");

  for (const char* bad :
       {"", "2026-1-31 X", "2026-13-01", "2026-00-10", "2025-02-29", "2026-04-31", "2026-12-31X",
        "26-12-31", "2026/12/31", "1899-01-01", "2026-12-31 bad\x01"})
    EXPECT_FALSE(parseDataCycle(bad)) << bad;
}

TEST(DataCycle, ReadFromTheDataDirectories) {
  ScratchDir flight;
  TempDir shared;
  DataVariable variable(shared.path().string());
  EXPECT_FALSE(readDataCycle());
  std::ofstream(shared.path() / kDataCycleFile) << "2013-10-17 FlightGear 2013.10\n";
  ASSERT_TRUE(readDataCycle());
  EXPECT_EQ(readDataCycle()->text(), "2013-10-17 FlightGear 2013.10");
}

}  // namespace
}  // namespace common
