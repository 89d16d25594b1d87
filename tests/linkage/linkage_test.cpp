// Each program loads the libraries of the devices it uses and no others: the dynamic
// loader's list (ldd) of a program without a terminal, window or serial port of its own
// names no terminfo, SDL or sixel library.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/run_program.h"

namespace {

std::string loadedLibraries(const std::string& program) {
  std::string command = "ldd '" + programPath(program) + "' 2>&1";
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

TEST(Linkage, ProgramsWithoutDevicesLoadNoDeviceLibrary) {
  for (const char* program :
       {"logcalc", "routegen", "databuild", "hardlog", "addendum", "planexport"}) {
    const std::string libs = loadedLibraries(program);
    ASSERT_NE(libs.find("libc.so"), std::string::npos) << program << ": " << libs;
    for (const char* device : {"libtinfo", "libncurses", "libSDL", "libsixel", "libserial"})
      EXPECT_EQ(libs.find(device), std::string::npos) << program << " loads " << device;
  }
}

TEST(Linkage, TheShellReadsTerminfo) {
  EXPECT_NE(loadedLibraries("plandesk").find("libtinfo"), std::string::npos);
}

// Only the chart opens a window or draws in the terminal's pictures.
TEST(Linkage, OnlyTheChartLoadsTheGraphicsTargets) {
  for (const char* program :
       {"plandesk", "legtune", "portseek", "briefer", "routebook", "logshow"}) {
    const std::string libs = loadedLibraries(program);
    ASSERT_NE(libs.find("libc.so"), std::string::npos) << program << ": " << libs;
    for (const char* device : {"libSDL", "libsixel"})
      EXPECT_EQ(libs.find(device), std::string::npos) << program << " loads " << device;
  }
  const std::string chart = loadedLibraries("mapdeck");
  EXPECT_NE(chart.find("libSDL2"), std::string::npos) << chart;
  EXPECT_NE(chart.find("libsixel"), std::string::npos) << chart;
}

}  // namespace
