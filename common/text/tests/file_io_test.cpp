#include "common/text/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>

#include "tests/support/scratch_dir.h"

namespace common {
namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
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
    ::testing::Values(
        FailureCase{"target is a directory", [] { fs::create_directory("fplanout.$$$"); }, "fplanout.$$$", EISDIR},
        FailureCase{"target is a named pipe", [] { ASSERT_EQ(mkfifo("plansupp.$$$", 0600), 0); }, "plansupp.$$$",
                    EINVAL},
        FailureCase{"directory missing", [] {}, "missing/origdest.$$$", ENOENT}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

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

}  // namespace
}  // namespace common
