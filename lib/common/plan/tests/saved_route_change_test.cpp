// Changes of "myroutes.sav" under its lock: each made on the file as it is, none lost when
// two processes change it at once, a lock held too long given up, a killed holder no
// obstacle, and the lock beside the file a link names.
#include "common/plan/saved_route_change.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "common/text/strfmt.h"
#include "tests/support/scratch_dir.h"

namespace common {
namespace {

namespace fs = std::filesystem;
using Status = SavedRouteChangeStatus;
using Clock = std::chrono::steady_clock;

// The bytes a file of just these records holds, so that the tests can compare contents whole.
std::string fileOf(std::initializer_list<SavedRoute> routes) {
  SavedRouteFile file;
  for (const SavedRoute& route : routes) appendSavedRoute(file, route);
  return serializeSavedRoutes(file);
}

// The names in the current directory. Tests compare the whole set, so a lock file or temporary
// file left behind shows up.
std::set<std::string> namesHere() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator("."))
    names.insert(entry.path().filename().string());
  return names;
}

// Holds the lock as another program would, until it goes.
class HeldLock {
 public:
  // LOCK_NB makes a lock that is already taken fail the check at once instead of hanging the test.
  // A flock belongs to the open file description, so it also stands against another open of the
  // same file within this process.
  explicit HeldLock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CREAT, 0600)) {
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  // Closing the only descriptor drops the lock, but the lock file stays on the disk.
  ~HeldLock() { ::close(fd_); }

 private:
  int fd_;
};

const SavedRoute kA{"KSFO", "KLAX", "SFO V23 LAX"}, kB{"KOAK", "KSEA", "OAK V25"},
    kC{"KBOS", "KJFK", "BOS"};

// The edit most tests make. Returning true tells changeSavedRoutes that there is something to
// write; false leaves the file alone.
bool appendC(SavedRouteFile& file) {
  appendSavedRoute(file, kC);
  return true;
}

TEST(SavedRouteChange, IsMadeOnTheFileAsItIsAndLeavesOnlyTheFile) {
  ScratchDir dir;
  ScratchDir::write(kSavedRouteFile, fileOf({kA, kB}));
  // Looked at from inside the edit, where the lock must be held. The set of names checked after
  // the change shows that the lock file is gone again.
  bool lockedDuringTheChange = false;
  SavedRouteChange change = changeSavedRoutes([&](SavedRouteFile& file) {
    lockedDuringTheChange = fs::exists("myroutes.sav.lock");
    return appendC(file);
  });
  EXPECT_EQ(change.status, Status::Changed);
  EXPECT_TRUE(lockedDuringTheChange);
  // before is the file as the edit found it, after is the file as it was written.
  EXPECT_EQ(serializeSavedRoutes(change.before), fileOf({kA, kB}));
  EXPECT_EQ(serializeSavedRoutes(change.after), fileOf({kA, kB, kC}));
  EXPECT_EQ(ScratchDir::read(kSavedRouteFile), fileOf({kA, kB, kC}));
  EXPECT_EQ(namesHere(), std::set<std::string>{kSavedRouteFile});

  // A change that finds nothing to do writes nothing.
  struct stat before {
  }, after{};
  ::stat(kSavedRouteFile, &before);
  change = changeSavedRoutes([](SavedRouteFile&) { return false; });
  EXPECT_EQ(change.status, Status::Unchanged);
  ::stat(kSavedRouteFile, &after);
  // The same inode shows that no new file was put in the old one's place.
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(namesHere(), std::set<std::string>{kSavedRouteFile});
}

TEST(SavedRouteChange, AMissingFileIsCreatedOnlyWhenAsked) {
  ScratchDir dir;
  int edits = 0;
  // The comma operator counts the call and then hands on appendC's result. The count stays 0 here,
  // as a failed read must end the change before the edit runs.
  SavedRouteChange change =
      changeSavedRoutes([&](SavedRouteFile& file) { return ++edits, appendC(file); });
  EXPECT_EQ(change.status, Status::ReadFailed);
  EXPECT_EQ(change.error, ENOENT);
  EXPECT_EQ(edits, 0);
  EXPECT_TRUE(namesHere().empty());

  // With createMissing the edit starts from an empty list, so the new file holds kC alone.
  change = changeSavedRoutes(appendC, {.createMissing = true});
  EXPECT_EQ(change.status, Status::Changed);
  EXPECT_EQ(ScratchDir::read(kSavedRouteFile), fileOf({kC}));

  // What cannot be read is never written over.
  fs::remove(kSavedRouteFile);
  // A directory under the file's name is present but unreadable, so createMissing does not apply
  // and the change reports EISDIR.
  fs::create_directory(kSavedRouteFile);
  change = changeSavedRoutes(appendC, {.createMissing = true});
  EXPECT_EQ(change.status, Status::ReadFailed);
  EXPECT_EQ(change.error, EISDIR);
  EXPECT_TRUE(fs::is_directory(kSavedRouteFile));
}

// Something that is no lock file under the lock's name: the change names it, reads and
// writes nothing, and leaves it as it found it.
TEST(SavedRouteChange, ALockNameTakenByALinkOrADirectoryIsNamedAsTheLock) {
  // Each case runs make in a fresh scratch directory. The lambdas capture nothing, which lets them
  // convert to a plain function pointer.
  const struct {
    const char* what;
    void (*make)();
    const char* fault;
  } cases[] = {
      {"directory", [] { fs::create_directory("myroutes.sav.lock"); },
       "myroutes.sav.lock: Is a directory"},
      {"link", [] { fs::create_symlink("elsewhere", "myroutes.sav.lock"); },
       "myroutes.sav.lock: not a regular file"},
      {"link to a file",
       [] {
         // A link is refused even when it leads to a regular file. In the case above, "elsewhere"
         // does not exist.
         ScratchDir::write("target", "");
         fs::create_symlink("target", "myroutes.sav.lock");
       },
       "myroutes.sav.lock: not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    ScratchDir::write(kSavedRouteFile, fileOf({kA}));
    c.make();
    int edits = 0;
    const SavedRouteChange change =
        changeSavedRoutes([&](SavedRouteFile& file) { return ++edits, appendC(file); });
    EXPECT_EQ(change.status, Status::LockFailed);
    EXPECT_EQ(change.lockFault, c.fault);
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(ScratchDir::read(kSavedRouteFile), fileOf({kA}));
    // symlink_status looks at the name itself; status would follow the dangling link and report it
    // as not found.
    EXPECT_TRUE(fs::symlink_status("myroutes.sav.lock").type() != fs::file_type::not_found);
  }
}

TEST(SavedRouteChange, ALockHeldLongerThanTheWaitIsGivenUpAndNothingChanges) {
  ScratchDir dir;
  ScratchDir::write(kSavedRouteFile, fileOf({kA}));
  {
    // The inner block ends this lock before the second half of the test, which needs the name free
    // for another process.
    HeldLock other("myroutes.sav.lock");
    int edits = 0;
    const Clock::time_point start = Clock::now();
    const SavedRouteChange change =
        changeSavedRoutes([&](SavedRouteFile& file) { return ++edits, appendC(file); },
                          {.lockWait = std::chrono::milliseconds(300)});
    const auto waited = Clock::now() - start;
    EXPECT_EQ(change.status, Status::Busy);
    EXPECT_EQ(edits, 0);
    // The lower bound shows that the whole wait was used, the upper one that the change gives up
    // soon afterwards.
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_LT(waited, std::chrono::milliseconds(2000));
    EXPECT_EQ(ScratchDir::read(kSavedRouteFile), fileOf({kA}));
    EXPECT_TRUE(fs::exists("myroutes.sav.lock"));  // the holder's, left alone
  }
  // Released in time: the change waits for it and is made.
  const pid_t holder = ::fork();
  if (holder == 0) {
    // The child leaves through _exit, which runs no destructor. Its lock goes when the kernel
    // closes the descriptors of the ended process.
    HeldLock other("myroutes.sav.lock");
    ::usleep(300 * 1000);
    ::_exit(0);
  }
  ::usleep(100 * 1000);
  // The child holds the lock for 300 ms and the parent starts after about 100 ms, so this call
  // waits some 200 ms. The default wait must be longer than that.
  const SavedRouteChange change = changeSavedRoutes(appendC);
  EXPECT_EQ(change.status, Status::Changed);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(ScratchDir::read(kSavedRouteFile), fileOf({kA, kC}));
}

TEST(SavedRouteChange, AHolderKilledInTheMiddleLeavesTheFileWholeAndTheLockFree) {
  ScratchDir dir;
  ScratchDir::write(kSavedRouteFile, fileOf({kA}));
  const pid_t holder = ::fork();
  if (holder == 0) {
    // The child dies inside its edit, with the lock held and before the edit has returned anything
    // to write.
    changeSavedRoutes([](SavedRouteFile&) {
      ::raise(SIGKILL);
      return true;
    });
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(holder, &status, 0);
  // A child that outlived its edit would have exited normally, and the checks below would then say
  // nothing about a killed holder.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(fs::exists("myroutes.sav.lock"));  // left by the killed holder, its lock gone with it
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(changeSavedRoutes(appendC).status, Status::Changed);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_EQ(ScratchDir::read(kSavedRouteFile), fileOf({kA, kC}));
  // The lock file left by the child is taken over by this change and removed at its end.
  EXPECT_EQ(namesHere(), std::set<std::string>{kSavedRouteFile});
}

// Two processes appending at once: every record of each is in the file at the end.
TEST(SavedRouteChange, TwoProcessesChangingAtOnceLoseNothing) {
  ScratchDir dir;
  // The file must exist beforehand, since the writers don't pass createMissing and a missing file
  // would fail their first change.
  ScratchDir::write(kSavedRouteFile, "");
  constexpr int kEach = 60;
  pid_t writers[2];
  // Both children are started before either is waited for, so that their changes overlap.
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    if (writers[w] == 0) {
      for (int i = 0; i < kEach; ++i) {
        // Routes run from W0 000 to W1 059, each pair of idents used once, so that a lost record
        // can be named and not only counted.
        const SavedRoute route{strfmt("W%d", w), strfmt("%03d", i), "R"};
        const SavedRouteChange change = changeSavedRoutes([&](SavedRouteFile& file) {
          appendSavedRoute(file, route);
          return true;
        });
        // The exit code carries the failure to the parent, as a failed check inside the child
        // would not be counted there.
        if (change.status != Status::Changed) ::_exit(1);
      }
      ::_exit(0);
    }
  }
  for (pid_t writer : writers) {
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  SavedRouteFile file;
  OpenFailure failure;
  ASSERT_TRUE(readSavedRouteFile(file, failure));
  // 2 * 60 = 120 records. The count rules out doubled ones, and the lookups below rule out a lost
  // one hidden by a double.
  EXPECT_EQ(file.count(), std::size_t(2 * kEach));
  for (int w = 0; w < 2; ++w)
    for (int i = 0; i < kEach; ++i)
      EXPECT_TRUE(findSavedRoute(file, strfmt("W%d", w), strfmt("%03d", i))) << w << " " << i;
  EXPECT_EQ(namesHere(), std::set<std::string>{kSavedRouteFile});
}

TEST(SavedRouteChange, ThroughALinkTheLockAndTheNewFileAreBesideTheTarget) {
  ScratchDir dir;
  fs::create_directory("shared");
  ScratchDir::write("shared/routes.sav", fileOf({kA}));
  fs::create_symlink("shared/routes.sav", kSavedRouteFile);
  bool lockBesideTarget = false;
  const SavedRouteChange change = changeSavedRoutes([&](SavedRouteFile& file) {
    // With the lock beside the target, a program that opens shared/routes.sav directly meets the
    // same lock as one that comes through the link.
    lockBesideTarget = fs::exists("shared/routes.sav.lock") && !fs::exists("myroutes.sav.lock");
    return appendC(file);
  });
  EXPECT_EQ(change.status, Status::Changed);
  EXPECT_TRUE(lockBesideTarget);
  // Had the new file replaced the link, shared/routes.sav would keep the old records and the two
  // names would drift apart.
  EXPECT_TRUE(fs::is_symlink(kSavedRouteFile));
  EXPECT_EQ(ScratchDir::read("shared/routes.sav"), fileOf({kA, kC}));
}

TEST(SavedRouteChange, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  ScratchDir dir;
  ScratchDir::write(kSavedRouteFile, fileOf({kA}));
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
  // ignored, the write fails with EFBIG instead.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so it can be raised again without privileges. A record takes
  // 170 bytes: 200 leave room for the old file's one record but not for the 340 bytes of two.
  small.rlim_cur = 200;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const SavedRouteChange change = changeSavedRoutes(appendC);
  // The limit holds for the whole process, so it is lifted before any check can write output.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(change.status, Status::WriteFailed);
  EXPECT_EQ(change.error, EFBIG);
  // After a failed write, after shows what is still on the disk, without the appended kC.
  EXPECT_EQ(serializeSavedRoutes(change.after), fileOf({kA}));
  EXPECT_EQ(ScratchDir::read(kSavedRouteFile), fileOf({kA}));
  EXPECT_EQ(namesHere(), std::set<std::string>{kSavedRouteFile});
}

// The record a copy showed at i, found in the file as it now is.
TEST(SavedRecordLookup, FindsTheShownOccurrenceWhereverItNowLies) {
  const SavedRoute kD{"KSJC", "KRNO", "D"};
  // The copy a user may still be looking at; shown in the cases below is an index into it, not
  // into the present file.
  const SavedRouteFile copy = parseSavedRoutes(fileOf({kA, kB, kA, kC}));
  struct Case {
    const char* what;
    std::string now;
    std::size_t shown;
    std::optional<std::size_t> found;
  };
  // Equal records are told apart by their count: index 2 of the copy is the second kA, so the
  // second kA is looked for now. In {kB, kA, kC} only one is left, and that one, at 1, is taken.
  // The copy's indexes end at 3, so 4 shows no record and finds none.
  const Case cases[] = {
      {"unchanged", fileOf({kA, kB, kA, kC}), 1, 1},
      {"a record added before", fileOf({kD, kA, kB, kA, kC}), 1, 2},
      {"the second of two equal ones", fileOf({kA, kB, kA, kC}), 2, 2},
      {"the second after a record before it went", fileOf({kA, kA, kC}), 2, 1},
      {"the second when only one is left", fileOf({kB, kA, kC}), 2, 1},
      {"the first of two equal ones", fileOf({kD, kA, kB, kA}), 0, 1},
      {"gone", fileOf({kA, kA, kC}), 1, std::nullopt},
      {"gone from an empty file", "", 3, std::nullopt},
      {"no record shown there", fileOf({kA}), 4, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(findSavedRecord(parseSavedRoutes(c.now), copy, c.shown), c.found);
  }
}

}  // namespace
}  // namespace common
