// The data set replaced as a whole: a databuild killed at any point leaves the output
// directory holding exactly the old set or exactly the new one, keeps the files there that
// are not the set's, and the build directory a killed build leaves is gone after the next.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <thread>

#include "tests/support/case_names.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;  // path under the directory, content

Files filesUnder(const fs::path& dir) {
  Files files;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().lexically_relative(dir).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

Files joined(Files a, const Files& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// What a flight's folder or an installed data directory holds beside the set.
const Files kOthers = {{"afd.scd", "screen image"},
                       {"windalft.txt", "a flight's winds"},
                       {"flights/KSQL-KMRY.pln", "a flight's plan"}};

void writeOthers(const fs::path& dir) {
  for (const auto& [name, content] : kOthers) {
    fs::create_directories((dir / name).parent_path());
    std::ofstream(dir / name, std::ios::binary) << content;
  }
}

// The build directories a build of out leaves beside it.
std::vector<std::string> buildDirectoriesBeside(const fs::path& out) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(out.parent_path()))
    if (entry.path().filename().string().rfind("." + out.filename().string() + ".build-", 0) == 0)
      names.push_back(entry.path().filename().string());
  return names;
}

struct Child {
  pid_t pid = -1;
};

// databuild started with args, and with name=value in its environment when name is given.
Child startDatabuild(const std::vector<std::string>& args, const char* name = nullptr,
                     const char* value = nullptr) {
  const std::string path = programPath("databuild");
  Child child;
  child.pid = fork();
  if (child.pid == 0) {
    if (name) setenv(name, value, 1);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  return child;
}

// Kills the child with SIGKILL (if still running) and reaps it.
void killAndReap(const Child& child) {
  kill(child.pid, SIGKILL);
  int status = 0;
  waitpid(child.pid, &status, 0);
}

// Waits up to ten seconds for ready; false when it never was.
template <typename Ready>
bool waitFor(Ready ready) {
  for (int i = 0; i < 1000; ++i) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

struct Replacement {
  const char* words;
  bool nasrOverFlightGear;  // else the FlightGear build over the NASR one
};

void PrintTo(const Replacement& r, std::ostream* os) { *os << r.words; }

class SetExchange : public ::testing::TestWithParam<Replacement> {
 protected:
  void SetUp() override {
    std::ifstream in(fixturePath("airports.sql"));
    const std::string sql((std::istreambuf_iterator<char>(in)), {});
    ASSERT_EQ(makeSqliteFromSql(sql, "cities.sqlite"), "");
    ASSERT_EQ(buildFixtureData("ref-fg"), "");
    ASSERT_EQ(buildNasrFixtureData("ref-nasr"), "");
    const Files fg = filesUnder("ref-fg"), nasr = filesUnder("ref-nasr");
    ASSERT_NE(fg, nasr) << "the two fixtures give two distinguishable sets";
    oldSet_ = GetParam().nasrOverFlightGear ? fg : nasr;
    newSet_ = GetParam().nasrOverFlightGear ? nasr : fg;
  }

  std::vector<std::string> argsInto(const std::string& out, bool newSet) const {
    return newSet == GetParam().nasrOverFlightGear ? nasrFixtureBuildArgs(out)
                                                   : fixtureBuildArgs("cities.sqlite", out);
  }
  // out holding the old set and the others.
  void prepare(const std::string& out) const {
    fs::remove_all(out);
    ASSERT_EQ(runProgram("databuild", argsInto(out, false)).status, 0);
    writeOthers(out);
    ASSERT_EQ(filesUnder(out), joined(oldSet_, kOthers));
  }
  ScratchDir dir_;
  Files oldSet_, newSet_;
};

TEST_P(SetExchange, AKillBeforeTheExchangeLeavesTheOldSetAndOneAfterItTheNew) {
  const fs::path out = fs::absolute("out");
  struct Point {
    const char* hook;
    bool newSetAfter;
  } points[] = {{"NAVSUITE_DATABUILD_TEST_PAUSE_BEFORE_EXCHANGE", false},
                {"NAVSUITE_DATABUILD_TEST_PAUSE_AFTER_EXCHANGE", true}};
  for (const Point& point : points) {
    SCOPED_TRACE(point.hook);
    prepare("out");
    const Child child = startDatabuild(argsInto("out", true), point.hook, "30");
    const fs::path built = out.parent_path() / (".out.build-" + std::to_string(child.pid));
    // Paused once the build directory (before) or out (after) holds the whole new set.
    const Files whole = joined(newSet_, kOthers);
    const bool paused =
        waitFor([&] { return filesUnder(point.newSetAfter ? out : built) == whole; });
    killAndReap(child);
    ASSERT_TRUE(paused);
    EXPECT_EQ(filesUnder(out), point.newSetAfter ? whole : joined(oldSet_, kOthers));
    EXPECT_EQ(buildDirectoriesBeside(out).size(), 1u) << "the killed build's directory";

    // The next build removes it and replaces the set again.
    ASSERT_EQ(runProgram("databuild", argsInto("out", true)).status, 0);
    EXPECT_EQ(filesUnder(out), whole);
    EXPECT_TRUE(buildDirectoriesBeside(out).empty());
  }
}

TEST_P(SetExchange, AKillAtAnyMomentLeavesTheWholeOldSetOrTheWholeNew) {
  prepare("out");
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(runProgram("databuild", argsInto("out", true)).status, 0);
  const auto buildUs = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
  std::mt19937 random(20270105);
  std::uniform_int_distribution<long> delayUs(0, buildUs * 5 / 4);
  const Files oldWhole = joined(oldSet_, kOthers), newWhole = joined(newSet_, kOthers);
  for (int i = 0; i < 12; ++i) {
    prepare("out");
    const long delay = delayUs(random);
    const Child child = startDatabuild(argsInto("out", true));
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    killAndReap(child);
    const Files left = filesUnder("out");
    EXPECT_TRUE(left == oldWhole || left == newWhole) << "killed after " << delay << " us";
  }
  ASSERT_EQ(runProgram("databuild", argsInto("out", true)).status, 0);
  EXPECT_EQ(filesUnder("out"), newWhole);
  EXPECT_TRUE(buildDirectoriesBeside(fs::absolute("out")).empty());
}

TEST_P(SetExchange, ABuildKeepsTheOutputDirectorysOtherFilesAndItsLink) {
  prepare("real");
  fs::permissions("real", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  fs::create_directory_symlink("real", "out");
  ASSERT_EQ(runProgram("databuild", argsInto("out", true)).status, 0);
  EXPECT_TRUE(fs::is_symlink("out")) << "the link stays, the directory it names is replaced";
  EXPECT_EQ(filesUnder("real"), joined(newSet_, kOthers));
  EXPECT_EQ(fs::status("real").permissions() & fs::perms::all,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_TRUE(buildDirectoriesBeside(fs::absolute("real")).empty());
}

INSTANTIATE_TEST_SUITE_P(Builds, SetExchange,
                         ::testing::Values(Replacement{"NASR over FlightGear", true},
                                           Replacement{"FlightGear over NASR", false}),
                         namedAsPrinted);

// A first build into a directory not there yet: a plain rename, nothing left beside it.
TEST(SetExchangeFirst, ABuildIntoANewDirectoryLeavesNothingBesideIt) {
  ScratchDir dir;
  ASSERT_EQ(buildNasrFixtureData("new/out"), "");
  EXPECT_TRUE(ScratchDir::exists("new/out/cycle.txt"));
  EXPECT_TRUE(buildDirectoriesBeside(fs::absolute("new/out")).empty());
}

}  // namespace
