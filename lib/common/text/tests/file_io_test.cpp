#include "common/text/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "tests/support/case_names.h"
#include "tests/support/scratch_dir.h"

namespace common {
namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(WriteWholeFile, CreatesAndReplacesLeavingNoTemporary) {
  ScratchDir dir;
  ASSERT_TRUE(writeWholeFile("route$$$.$$$", "first\r\n"));
  EXPECT_EQ(ScratchDir::read("route$$$.$$$"), "first\r\n");
  ASSERT_TRUE(writeWholeFile("route$$$.$$$", ""));  // an empty file is a file
  EXPECT_TRUE(ScratchDir::exists("route$$$.$$$"));
  EXPECT_EQ(ScratchDir::read("route$$$.$$$"), "");
  ASSERT_TRUE(writeWholeFile((dir.path() / "planwind.$$$").string(), std::string(100000, 'w')));
  EXPECT_EQ(ScratchDir::read("planwind.$$$").size(), 100000u);
  EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"planwind.$$$", "route$$$.$$$"}));
}

TEST(WriteWholeFile, ReplacementKeepsTheOldFilesPermissions) {
  ScratchDir dir;
  ScratchDir::write("myroutes.sav", "old");
  ASSERT_EQ(::chmod("myroutes.sav", 0600), 0);
  ASSERT_TRUE(writeWholeFile("myroutes.sav", "new"));
  struct stat st {};
  ASSERT_EQ(::stat("myroutes.sav", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(ScratchDir::read("myroutes.sav"), "new");
}

TEST(WriteWholeFile, StaleTemporaryIsNeverWrittenThrough) {
  ScratchDir dir;
  ScratchDir::write("elsewhere", "keep");
  fs::create_symlink("elsewhere", "info.dft." + std::to_string(getpid()) + "-0.tmp");
  ASSERT_TRUE(writeWholeFile("info.dft", "new"));
  EXPECT_EQ(ScratchDir::read("info.dft"), "new");
  EXPECT_EQ(ScratchDir::read("elsewhere"), "keep");
}

// Each failure reports its errno, removes the temporary and leaves the old file as it was.
struct FailureCase {
  const char* what;
  void (*prepare)();  // makes "target" unwritable, in the scratch directory
  const char* target;
  int error;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.what; }

class WriteWholeFileFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WriteWholeFileFailure, OldFileStaysAndNothingIsLeftBehind) {
  ScratchDir dir;
  const FailureCase& c = GetParam();
  c.prepare();
  std::set<std::string> before = namesIn(dir.path());
  WriteResult result = writeWholeFile(c.target, "new contents");
  EXPECT_FALSE(result) << c.what;
  EXPECT_EQ(result.error, c.error) << c.what;
  EXPECT_EQ(namesIn(dir.path()), before) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteWholeFileFailure,
    ::testing::Values(FailureCase{"target is a directory",
                                  [] { fs::create_directory("fplanout.$$$"); }, "fplanout.$$$",
                                  EISDIR},
                      FailureCase{"target is a named pipe",
                                  [] { ASSERT_EQ(mkfifo("plansupp.$$$", 0600), 0); },
                                  "plansupp.$$$", EINVAL},
                      FailureCase{"directory missing", [] {}, "missing/origdest.$$$", ENOENT}),
    namedAsPrinted);

TEST(WriteWholeFile, ReadOnlyDirectoryKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into any directory";
  ScratchDir dir;
  fs::create_directory("ro");
  ScratchDir::write("ro/info.dft", "old");
  fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec);
  WriteResult result = writeWholeFile("ro/info.dft", "new");
  fs::permissions("ro", fs::perms::owner_all);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, EACCES);
  EXPECT_EQ(ScratchDir::read("ro/info.dft"), "old");
  EXPECT_EQ(namesIn("ro"), std::set<std::string>{"info.dft"});
}

// A write that stops short (here the file size limit, as a full disk would) is a failure.
TEST(WriteWholeFile, ShortWriteKeepsTheOldFile) {
  ScratchDir dir;
  ScratchDir::write("fplanout.$$$", "old log");
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  WriteResult result = writeWholeFile("fplanout.$$$", std::string(4096, 'x'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, EFBIG);
  EXPECT_EQ(ScratchDir::read("fplanout.$$$"), "old log");
  EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"fplanout.$$$"});
}

// Every case below holds with unnamed temporaries and with the named ones of file systems
// that lack them.
class WriteWholeFileBothWays : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { useNamedTemporariesOnly(GetParam()); }
  void TearDown() override { useNamedTemporariesOnly(false); }
};

// The id of a process that has ended.
pid_t deadProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_P(WriteWholeFileBothWays, ALinkIsWrittenThroughAndStays) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // name, what it names
    std::string written;                                     // the name the test writes
    std::string target;                                      // the file that changes
  };
  const Case cases[] = {
      {"beside", {{"myroutes.sav", "shared.sav"}}, "myroutes.sav", "shared.sav"},
      {"in another directory",
       {{"myroutes.sav", "../other/routes.sav"}},
       "myroutes.sav",
       "../other/routes.sav"},
      {"absolute", {{"origdest.$$$", "@/other/od"}}, "origdest.$$$", "../other/od"},
      {"a chain of two",
       {{"info.dft", "link2"}, {"link2", "../other/info.dft"}},
       "info.dft",
       "../other/info.dft"},
      {"from a subdirectory", {{"sub/info.dft", "../../other/x"}}, "sub/info.dft", "../other/x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    fs::create_directory("work");
    fs::create_directory("other");
    fs::create_directory("work/sub");
    fs::current_path("work");
    for (const auto& [name, to] : c.links) {
      std::string where = to;
      if (where.front() == '@') where = (dir.path() / where.substr(2)).string();
      fs::create_symlink(where, name);
    }
    ScratchDir::write(c.target, "old");
    ASSERT_EQ(::chmod(c.target.c_str(), 0640), 0);
    const std::set<std::string> workBefore = namesIn("."), otherBefore = namesIn("../other");

    ASSERT_TRUE(writeWholeFile(c.written, "new"));
    EXPECT_TRUE(fs::is_symlink(c.links.front().first));
    EXPECT_EQ(ScratchDir::read(c.written), "new");
    EXPECT_EQ(ScratchDir::read(c.target), "new");
    struct stat st {};
    ASSERT_EQ(::stat(c.target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(namesIn("."), workBefore);  // no temporary left anywhere
    EXPECT_EQ(namesIn("../other"), otherBefore);
    EXPECT_TRUE(fs::equivalent(writtenFile(c.written), c.target));
    fs::current_path(dir.path());
  }
}

TEST_P(WriteWholeFileBothWays, ADanglingLinkGetsItsTargetCreatedAndALoopIsRefused) {
  ScratchDir dir;
  fs::create_symlink("later.sav", "myroutes.sav");
  ASSERT_TRUE(writeWholeFile("myroutes.sav", "first"));
  EXPECT_TRUE(fs::is_symlink("myroutes.sav"));
  EXPECT_EQ(ScratchDir::read("later.sav"), "first");

  fs::create_symlink("loop.b", "loop.a");
  fs::create_symlink("loop.a", "loop.b");
  const std::set<std::string> before = namesIn(dir.path());
  WriteResult result = writeWholeFile("loop.a", "x");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.error, ELOOP);
  EXPECT_EQ(namesIn(dir.path()), before);
  EXPECT_TRUE(fs::is_symlink("loop.a"));

  // A link to a directory is refused as the directory itself would be.
  fs::create_directory("adir");
  fs::create_symlink("adir", "fplanout.$$$");
  EXPECT_EQ(writeWholeFile("fplanout.$$$", "x").error, EISDIR);
  EXPECT_TRUE(fs::is_symlink("fplanout.$$$"));
}

TEST_P(WriteWholeFileBothWays, TemporariesOfWritersThatEndedAreRemovedAtTheNextWrite) {
  ScratchDir dir;
  const std::string dead = std::to_string(deadProcess());
  const std::string alive = std::to_string(::getppid());
  const std::set<std::string> kept = {
      "myroutes.sav." + alive + "-0.tmp",  // its writer still runs
      "other.sav." + dead + "-0.tmp",      // another file's
      "myroutes.sav." + dead + "-0.tmpx",  // no temporary's name
      "myroutes.sav." + dead + ".tmp",    "myroutes.sav.x" + dead + "-0.tmp",
  };
  const std::set<std::string> removed = {"myroutes.sav." + dead + "-0.tmp",
                                         "myroutes.sav." + dead + "-15.tmp"};
  for (const std::string& name : kept) ScratchDir::write(name, "keep");
  for (const std::string& name : removed) ScratchDir::write(name, std::string(1000, 'x'));
  fs::create_directory("myroutes.sav." + dead + "-1.tmp");  // only files are removed
  ScratchDir::write("myroutes.sav", "old");

  ASSERT_TRUE(writeWholeFile("myroutes.sav", "new"));
  std::set<std::string> expected = kept;
  expected.insert("myroutes.sav");
  expected.insert("myroutes.sav." + dead + "-1.tmp");
  EXPECT_EQ(namesIn(dir.path()), expected);
  EXPECT_EQ(ScratchDir::read("myroutes.sav"), "new");
}

// A writer killed at a random moment of a large write: the file is the old or the new one,
// and after the next write nothing else is left in the directory.
TEST_P(WriteWholeFileBothWays, AWriterKilledHalfWayLeavesNothingAfterTheNextWrite) {
  ScratchDir dir;
  const std::string oldContent(1 << 20, 'o'), newContent(40 << 20, 'n');
  ScratchDir::write("myroutes.sav", oldContent);
  std::mt19937 random(7);
  int killedInTheMiddle = 0;
  for (int run = 0; run < 8; ++run) {
    const pid_t writer = ::fork();
    if (writer == 0) {
      for (;;) writeWholeFile("myroutes.sav", newContent);
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(1000, 60000)(random)));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    const std::size_t size = fs::file_size("myroutes.sav");
    EXPECT_TRUE(size == oldContent.size() || size == newContent.size()) << size;
    for (const std::string& name : namesIn(dir.path())) {
      if (name == "myroutes.sav") continue;
      // An unnamed temporary gets its name only once it is whole, just before the rename.
      if (!GetParam()) {
        EXPECT_EQ(fs::file_size(name), newContent.size()) << name;
      }
      ++killedInTheMiddle;
    }
    ASSERT_TRUE(writeWholeFile("myroutes.sav", oldContent));
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"myroutes.sav"}) << "run " << run;
  }
  // Named temporaries stay until the next write: the kills did land in the middle.
  if (GetParam()) {
    EXPECT_GT(killedInTheMiddle, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Temporaries, WriteWholeFileBothWays, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Named" : "Unnamed"; });

}  // namespace
}  // namespace common
