#include "aerodata/console/fatal_report.h"

#include <gtest/gtest.h>

namespace {

// A program ends with its status and the message on the error output, one line end.
TEST(EndProgram, ShowsTheMessageAndExitsWithItsStatus) {
  EXPECT_EXIT(aerodata::endProgram({"Cant open apt.idx\n", 255}), ::testing::ExitedWithCode(255),
              "^Cant open apt.idx\n$");
  EXPECT_EXIT(aerodata::endProgram({"Unable to open rwy.dat\n", 0}), ::testing::ExitedWithCode(0),
              "^Unable to open rwy.dat\n$");
  EXPECT_EXIT(aerodata::endProgram({"Can't open nav.dat", 255}), ::testing::ExitedWithCode(255),
              "^Can't open nav.dat\n$");
}

}  // namespace
