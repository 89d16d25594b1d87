// requireNationalData on a directory named for the run (NAVSUITE_NATIONAL_DATA), which must
// hold the data whatever the build says: a file missing there fails the test, never skips it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "tests/support/national_data.h"
#include "tests/support/scratch_dir.h"

namespace {

class NamedNationalData : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("NAVSUITE_NATIONAL_DATA", dir_.path().c_str(), 1);
    ScratchDir::write((dir_.path() / "apt.dat").string(), "");
  }
  void TearDown() override { unsetenv("NAVSUITE_NATIONAL_DATA"); }
  TempDir dir_;
};

TEST_F(NamedNationalData, EveryFileThereLetsTheTestGoOnInThatDirectory) {
  EXPECT_TRUE(requireNationalData({"apt.dat"}));
  EXPECT_EQ(nationalDataDir(), dir_.path());
  EXPECT_FALSE(IsSkipped());
}

TEST_F(NamedNationalData, AFileMissingFailsTheTest) {
  EXPECT_FATAL_FAILURE((requireNationalData({"apt.dat", "low.dat"})), "no national low.dat");
  EXPECT_FALSE(IsSkipped());
}

}  // namespace
