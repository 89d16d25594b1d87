// The programs without a terminal, window or serial port of their own load none of their
// libraries: the dynamic loader's list (ldd) names no terminfo, SDL or serial library.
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
  for (const char* program : {"logcalc", "routegen", "databuild", "hardlog", "addendum"}) {
    const std::string libs = loadedLibraries(program);
    ASSERT_NE(libs.find("libc.so"), std::string::npos) << program << ": " << libs;
    for (const char* device : {"libtinfo", "libncurses", "libSDL", "libsixel", "libserial"})
      EXPECT_EQ(libs.find(device), std::string::npos) << program << " loads " << device;
  }
}

TEST(Linkage, TheShellReadsTerminfo) {
  EXPECT_NE(loadedLibraries("plandesk").find("libtinfo"), std::string::npos);
}

}  // namespace
