// routebook killed at random moments of a sort and of a delete of a 10,000-record file: the
// file is afterwards always whole, byte for byte the one before or the one after.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/text/strfmt.h"
#include "routebook/tests/book_fixture.h"
#include "tests/support/scratch_dir.h"

using book_fixture::lineOf;
using book_fixture::listShows;
using book_fixture::optionsFor;
using harness::Key;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t kRecords = 10000;
constexpr int kRuns = 30;

struct Operation {
  Key key;
  std::string after;  // the file once the operation is done
  Clock::duration duration{};
};

// Destinations in no order, so that the sort moves nearly every record.
common::SavedRouteFile bigFile() {
  std::mt19937 random(16);
  common::SavedRouteFile file;
  for (std::size_t i = 0; i < kRecords; ++i) {
    const unsigned d = random() % 26000;
    common::appendSavedRoute(file, {common::strfmt("O%03zu", i % 1000),
                                    common::strfmt("%c%03u", 'A' + d / 1000, d % 1000),
                                    common::strfmt("ROUTE %zu V%03u", i, d % 1000)});
  }
  file.tail = "KSEA\0KPD";  // a short tail, kept through every change
  return file;
}

// From the key to the new file on disk, run once to the end.
Clock::duration measure(const std::string& before, const common::SavedRoute& first,
                        const Operation& op) {
  harness::Session s(optionsFor(before));
  EXPECT_TRUE(listShows(s, lineOf(first)));
  const Clock::time_point start = Clock::now();
  s.press(op.key);
  EXPECT_TRUE(s.waitUntil([&] { return s.readFile(common::kSavedRouteFile) == op.after; }, 20000));
  const Clock::duration took = Clock::now() - start;
  s.press(Key::Esc);
  EXPECT_EQ(s.waitExit(), 0);
  return took;
}

TEST(RoutebookKill, AFileKilledInTheMiddleOfASortOrADeleteIsTheOldOrTheNewOne) {
  const common::SavedRouteFile file = bigFile();
  const std::string before = common::serializeSavedRoutes(file);
  common::SavedRouteFile sorted = file, deleted = file;
  common::sortSavedRoutesByDestination(sorted);
  common::deleteSavedRoute(deleted, 0);
  std::vector<Operation> ops = {{Key::Ins, common::serializeSavedRoutes(sorted)},
                                {Key::Del, common::serializeSavedRoutes(deleted)}};
  for (Operation& op : ops) {
    ASSERT_NE(op.after, before);
    op.duration = measure(before, file.route(0), op);
  }

  std::mt19937 random(1234);
  int sawBefore = 0, sawAfter = 0;
  for (int run = 0; run < kRuns; ++run) {
    const Operation& op = ops[std::size_t(run) % ops.size()];
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(op.duration).count();
    const auto delay =
        std::chrono::microseconds(std::uniform_int_distribution<long>(0, long(us))(random));
    SCOPED_TRACE(common::strfmt("run %d, kill after %ld us", run, long(delay.count())));

    harness::Session s(optionsFor(before));
    ASSERT_TRUE(listShows(s, lineOf(file.route(0))));
    s.press(op.key);
    std::this_thread::sleep_for(delay);
    s.sendSignal(SIGKILL);
    EXPECT_EQ(s.waitExit(), 128 + SIGKILL);

    const std::string now = s.readFile(common::kSavedRouteFile);
    EXPECT_EQ(now.size() % 170, file.tail.size());
    if (now == before)
      ++sawBefore;
    else if (now == op.after)
      ++sawAfter;
    else
      ADD_FAILURE() << "a file of " << now.size()
                    << " bytes that is neither the old nor the new one";
  }
  std::printf("sort %ld ms, delete %ld ms; killed before the change %d times, after it %d times\n",
              long(std::chrono::duration_cast<std::chrono::milliseconds>(ops[0].duration).count()),
              long(std::chrono::duration_cast<std::chrono::milliseconds>(ops[1].duration).count()),
              sawBefore, sawAfter);
}

std::set<std::string> namesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.insert(entry.path().filename().string());
  return names;
}

// Deletes killed at random moments in one directory, where a writer on a file system
// without unnamed temporaries also left one of its own: after the next delete that ends,
// the directory holds the file and nothing else.
TEST(RoutebookKill, KilledDeletesLeaveNoTemporaryAfterTheNextChange) {
  const common::SavedRouteFile file = bigFile();
  const std::string before = common::serializeSavedRoutes(file);
  ScratchDir scratch;
  const std::filesystem::path dir = scratch.path();
  ScratchDir::write(common::kSavedRouteFile, before);
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  ScratchDir::write(common::strfmt("myroutes.sav.%ld-0.tmp", long(gone)),
                    before.substr(0, before.size() / 2));

  std::mt19937 random(99);
  common::SavedRouteFile expected = file;
  for (int run = 0; run < 6; ++run) {
    harness::Session s({.program = "routebook", .workDir = dir});
    ASSERT_TRUE(s.waitForDisplayText("ESC = Exit route editor"));
    s.press(Key::Del);
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 60)(random)));
    s.sendSignal(SIGKILL);
    EXPECT_EQ(s.waitExit(), 128 + SIGKILL);
    if (s.readFile(common::kSavedRouteFile) != common::serializeSavedRoutes(expected))
      common::deleteSavedRoute(expected, 0);
    EXPECT_EQ(s.readFile(common::kSavedRouteFile), common::serializeSavedRoutes(expected));
  }
  common::deleteSavedRoute(expected, 0);
  harness::Session last({.program = "routebook", .workDir = dir});
  ASSERT_TRUE(last.waitForDisplayText("ESC = Exit route editor"));
  last.press(Key::Del);
  ASSERT_TRUE(last.waitUntil(
      [&] {
        return last.readFile(common::kSavedRouteFile) == common::serializeSavedRoutes(expected);
      },
      20000));
  last.press(Key::Esc);
  EXPECT_EQ(last.waitExit(), 0);
  EXPECT_EQ(namesIn(dir), std::set<std::string>{common::kSavedRouteFile});
}

}  // namespace
