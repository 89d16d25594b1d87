// Programs of the build, not installed, run in an empty folder with NAVSUITE_DATA naming a
// copy of the data: they read every data file there (databases, indexes, screen images) and
// write their work files in the folder; without it they name the missing file as before.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/harness/program_session.h"
#include "tests/install/install_prefix.h"
#include "tests/support/case_names.h"
#include "tests/support/run_program.h"
#include "tools/databuild/tests/fixture_build.h"

namespace fs = std::filesystem;

namespace {

// The fixture data and the screen images in a directory of their own.
class DataCopy {
 public:
  DataCopy() : dir_("navsuite-data-") {
    error_ = buildFixtureData(dir_.path().string());
    for (const auto& entry : fs::directory_iterator(NAVSUITE_SCREENS_DIR))
      fs::copy_file(entry.path(), dir_.path() / entry.path().filename());
  }
  const fs::path& path() const { return dir_.path(); }
  const std::string& error() const { return error_; }

 private:
  TempDir dir_;
  std::string error_;
};

TEST(DataDirectory, RoutegenReadsTheDatabasesWhereTheVariableSays) {
  DataCopy data;
  ASSERT_EQ(data.error(), "");
  const auto before = install_test::snapshot(data.path());
  ScratchDir flight("navsuite-flight-");

  ProgramRun run = runProgram("routegen", {"FXA", "V2", "FXB"});
  EXPECT_EQ(run.status, 255) << "no data here, none named";
  EXPECT_NE(run.err.find("nav.idx"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('/'), std::string::npos)
      << "the file is named as the pilot knows it: " << run.err;

  ::setenv("NAVSUITE_DATA", data.path().c_str(), 1);
  run = runProgram("routegen", {"FXA", "V2", "FXB"});
  ::unsetenv("NAVSUITE_DATA");
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string route = ScratchDir::read("route$$$.$$$");
  EXPECT_EQ(route.substr(0, 4), "FXA ") << route;
  EXPECT_NE(route.find("\nFXB "), std::string::npos) << route;
  EXPECT_EQ(install_test::snapshot(data.path()), before) << "the work file goes to the folder only";
}

// A NAVSUITE_DATA that cannot be searched is named with the reason, beside the file that
// was then not found.
struct UnusableDirectory {
  const char* what;
  void (*make)(const fs::path& at);
  const char* reason;
};

void PrintTo(const UnusableDirectory& c, std::ostream* os) { *os << c.what; }

class UnusableDataDirectory : public ::testing::TestWithParam<UnusableDirectory> {};

TEST_P(UnusableDataDirectory, IsNamedWithTheReason) {
  const UnusableDirectory& c = GetParam();
  if (std::string(c.what) == "unreadable" && ::geteuid() == 0)
    GTEST_SKIP() << "root reads a directory whatever its permissions";
  ScratchDir flight("navsuite-flight-");
  const fs::path data = flight.path() / "data";
  c.make(data);
  ::setenv("NAVSUITE_DATA", data.c_str(), 1);
  const ProgramRun run = runProgram("routegen", {"FXA", "V2", "FXB"});
  ::unsetenv("NAVSUITE_DATA");
  std::error_code ignored;  // only the unreadable one is there to be removed again
  fs::permissions(data, fs::perms::owner_all, fs::perm_options::add, ignored);
  EXPECT_EQ(run.status, 255);
  EXPECT_NE(run.err.find("nav.idx"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("NAVSUITE_DATA " + data.string() + ": " + c.reason), std::string::npos)
      << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Problems, UnusableDataDirectory,
    ::testing::Values(
        UnusableDirectory{"missing", [](const fs::path&) {}, "No such file or directory"},
        UnusableDirectory{"a file", [](const fs::path& at) { ScratchDir::write(at.string(), ""); },
                          "Not a directory"},
        UnusableDirectory{"unreadable",
                          [](const fs::path& at) {
                            fs::create_directory(at);
                            fs::permissions(at, fs::perms::none);
                          },
                          "Permission denied"},
        UnusableDirectory{"a loop of links",
                          [](const fs::path& at) { fs::create_directory_symlink(at, at); },
                          "Too many levels of symbolic links"}),
    namedAsPrinted);

// A database cut short or emptied is damaged data, said with its name, never a routing
// refused or a fix unknown.
TEST(DataDirectory, AnEmptyOrCutDatabaseIsDamaged) {
  const struct {
    const char* file;
    bool empty;  // else its last line cut short
  } cases[] = {{"nav.idx", true}, {"nav.idx", false}, {"intx.idx", false}, {"nav.dat", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.empty ? " empty" : " cut"));
    DataCopy data;
    ASSERT_EQ(data.error(), "");
    const fs::path file = data.path() / c.file;
    fs::resize_file(file, c.empty ? 0 : fs::file_size(file) - 7);
    ScratchDir flight("navsuite-flight-");
    ::setenv("NAVSUITE_DATA", data.path().c_str(), 1);
    const ProgramRun run = runProgram("routegen", {"FXA", "V2", "FXB"});
    ::unsetenv("NAVSUITE_DATA");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find(std::string("Database fault: ") + c.file + " is damaged"),
              std::string::npos)
        << run.err;
  }
}

TEST(DataDirectory, ThePlannersImagesComeFromThere) {
  DataCopy data;
  ASSERT_EQ(data.error(), "");
  {
    harness::Session s({.program = "plandesk"});
    EXPECT_EQ(s.waitExit(5000), 0);
    EXPECT_NE(s.output().find("file amfl.scd not found "), std::string::npos) << s.output();
  }
  harness::Session s({.program = "plandesk", .env = {{"NAVSUITE_DATA", data.path().string()}}});
  ASSERT_TRUE(s.waitForText("F2 Verify", 10000)) << s.screen().text();
  EXPECT_TRUE(s.running()) << "all three images were found";
}

}  // namespace
