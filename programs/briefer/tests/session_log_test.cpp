// The session log's file: the previous log stays until the modem has answered CONNECT and
// the new one holds a byte, a link is written through, and nothing is left beside it, with
// an unnamed file or a named one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "briefer/session_log.h"
#include "common/plan/work_file_names.h"
#include "common/text/replacing_file.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using common::ReplacingFile;

// Every name in the directory, links and temporaries included.
std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

int writeText(ReplacingFile& file, const std::string& text) {
  std::size_t written = 0;
  return file.write(text, written);
}

// A pid that surely runs no process: a child that has ended and been reaped.
pid_t endedPid() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

class ReplacingFileTest : public ::testing::TestWithParam<bool> {
 protected:
  bool unnamed() const { return GetParam(); }
  ScratchDir dir;
};

TEST_P(ReplacingFileTest, TheTargetStaysAsItWasUntilPublishedAndNothingIsLeftBehind) {
  ScratchDir::write("log", "OLD BRIEFING");
  ASSERT_EQ(::chmod("log", 0600), 0);
  {
    ReplacingFile file;
    ASSERT_EQ(file.open("log", unnamed()), 0);
    EXPECT_EQ(writeText(file, "NEW"), 0);
    EXPECT_EQ(ScratchDir::read("log"), "OLD BRIEFING");
    EXPECT_EQ(file.close(), 0);
  }
  EXPECT_EQ(ScratchDir::read("log"), "OLD BRIEFING");
  EXPECT_EQ(namesIn("."), std::set<std::string>{"log"});

  ReplacingFile file;
  ASSERT_EQ(file.open("log", unnamed()), 0);
  EXPECT_EQ(writeText(file, "NEW"), 0);
  ASSERT_EQ(file.publish(), 0);
  EXPECT_TRUE(file.published());
  // In place at once; what comes later goes on into it.
  EXPECT_EQ(ScratchDir::read("log"), "NEW");
  EXPECT_EQ(writeText(file, " AND MORE"), 0);
  EXPECT_EQ(file.publish(), 0);
  EXPECT_EQ(file.close(), 0);
  EXPECT_EQ(ScratchDir::read("log"), "NEW AND MORE");
  EXPECT_EQ(namesIn("."), std::set<std::string>{"log"});
  struct stat st {};
  ASSERT_EQ(::stat("log", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);  // the old log's permissions
}

TEST_P(ReplacingFileTest, ALinkKeepsPointingAtTheReplacedTarget) {
  fs::create_directory("logs");
  ScratchDir::write("logs/shared.afp", "OLD");
  fs::create_symlink("logs/shared.afp", "log");
  fs::create_symlink("log", "link to link");
  fs::create_symlink("logs/new.afp", "dangling");
  for (const char* name : {"log", "link to link", "dangling"}) {
    SCOPED_TRACE(name);
    const std::string text = std::string("NEW THROUGH ") + name;
    ReplacingFile file;
    ASSERT_EQ(file.open(name, unnamed()), 0);
    EXPECT_EQ(writeText(file, text), 0);
    ASSERT_EQ(file.publish(), 0);
    EXPECT_EQ(file.close(), 0);
    EXPECT_TRUE(fs::is_symlink(name));
    EXPECT_EQ(ScratchDir::read(name), text);
  }
  EXPECT_EQ(ScratchDir::read("logs/shared.afp"), "NEW THROUGH link to link");
  EXPECT_EQ(ScratchDir::read("logs/new.afp"), "NEW THROUGH dangling");
  EXPECT_EQ(namesIn("logs"), (std::set<std::string>{"new.afp", "shared.afp"}));
}

TEST_P(ReplacingFileTest, ATargetThatIsNoRegularFileIsRefused) {
  fs::create_directory("dir");
  fs::create_symlink("/dev/null", "device");
  ReplacingFile file;
  EXPECT_EQ(file.open("dir", unnamed()), EISDIR);
  EXPECT_EQ(file.open("device", unnamed()), EINVAL);
  EXPECT_EQ(file.open("missing/log", unnamed()), ENOENT);
  EXPECT_FALSE(file.isOpen());
}

INSTANTIATE_TEST_SUITE_P(UnnamedAndNamed, ReplacingFileTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Unnamed" : "Named"; });

TEST(ReplacingFile, TemporariesOfEndedProcessesGoAtTheNextOpen) {
  ScratchDir dir;
  const std::string stale = common::temporaryNameOf("log", endedPid());
  const std::string live = common::temporaryNameOf("log", ::getppid());
  const std::string other = common::temporaryNameOf("other", endedPid());
  for (const std::string& name :
       {stale, live, other, std::string("log.notes.tmp"), std::string("log")})
    ScratchDir::write(name, "x");
  ReplacingFile file;
  ASSERT_EQ(file.open("log"), 0);
  EXPECT_EQ(namesIn("."), (std::set<std::string>{live, other, "log.notes.tmp", "log"}));
}

TEST(SessionLog, ACallThatReceivesNothingOrNoConnectKeepsThePreviousLog) {
  ScratchDir dir;
  const std::string previous = "PREVIOUS BRIEFING\r\n\x1a";
  ScratchDir::write(common::kBriefingLogFile, previous);
  for (const std::string received : {"", "\r\nNO CARRIER\r\n", "\r\nBUSY\r\nCONNEC"}) {
    SCOPED_TRACE(received);
    briefer::SessionLog log;
    ASSERT_TRUE(log.create());
    EXPECT_TRUE(log.append(received));
    EXPECT_TRUE(log.close());
    EXPECT_EQ(ScratchDir::read(common::kBriefingLogFile), previous);
    EXPECT_EQ(namesIn("."), std::set<std::string>{common::kBriefingLogFile});
  }
  // More than a block before CONNECT: written, but still not in the previous one's place.
  {
    briefer::SessionLog log;
    ASSERT_TRUE(log.create());
    EXPECT_TRUE(log.append(std::string(5000, 'n')));
    EXPECT_EQ(ScratchDir::read(common::kBriefingLogFile), previous);
    EXPECT_TRUE(log.close());
  }
  EXPECT_EQ(ScratchDir::read(common::kBriefingLogFile), previous);
  EXPECT_EQ(namesIn("."), std::set<std::string>{common::kBriefingLogFile});
}

TEST(SessionLog, OnceConnectedAByteLoggedReplacesThePreviousLog) {
  ScratchDir dir;
  ScratchDir::write(common::kBriefingLogFile, "PREVIOUS BRIEFING\r\n");
  // The CONNECT split over two arrivals, or answered before the log began.
  {
    briefer::SessionLog log;
    ASSERT_TRUE(log.create());
    EXPECT_TRUE(log.append("\r\nCONN"));
    EXPECT_TRUE(log.append("ECT 2400\r\nC"));
    EXPECT_TRUE(log.close());
  }
  EXPECT_EQ(ScratchDir::read(common::kBriefingLogFile), "\r\nCONNECT 2400\r\nC");
  {
    briefer::SessionLog log;
    ASSERT_TRUE(log.create());
    log.seeAnswer("CONNECT 2400\r\n");
    EXPECT_TRUE(log.append("C"));
    EXPECT_TRUE(log.close());
  }
  EXPECT_EQ(ScratchDir::read(common::kBriefingLogFile), "C");
  // A byte logged replaces it: at the close, or as soon as a block of the log is written.
  briefer::SessionLog log;
  ASSERT_TRUE(log.create());
  log.seeAnswer("CONNECT 2400\r\n");
  const std::string block(4095, 'x');
  EXPECT_TRUE(log.append(block));
  EXPECT_EQ(ScratchDir::read(common::kBriefingLogFile), "C");
  EXPECT_TRUE(log.append("yz"));
  EXPECT_EQ(ScratchDir::read(common::kBriefingLogFile), block + "y");
  EXPECT_TRUE(log.close());
  EXPECT_EQ(ScratchDir::read(common::kBriefingLogFile), block + "yz");
  EXPECT_EQ(namesIn("."), std::set<std::string>{common::kBriefingLogFile});
}

}  // namespace
