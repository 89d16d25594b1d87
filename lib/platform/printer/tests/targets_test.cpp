/*
 * Drives each kind of print target with real files, pipes and small shell scripts, and checks what
 * canTake, send and jobsSince answer. Tests that touch files make their ScratchDir first, as the
 * relative names in settings and file calls count from that directory. A job goes through send
 * into a Delivery, which tells where it went or why it failed. Several tests mend or break the
 * surroundings between calls on one target, so a target has to look afresh each time rather than
 * keep its first answer.
 */
#include "platform/printer/target.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/printer/child_run.h"
#include "platform/printer/pdf_job_name.h"
#include "tests/support/full_disk.h"
#include "tests/support/scratch_dir.h"

namespace platform::printer {
namespace {

using namespace std::chrono_literals;
// Short limits let a job that is given up end inside the 3 and 5 second bounds checked below. The
// scripts that hang sleep for 20 seconds, so a target that waited them out would miss those
// bounds.
const TimeLimits kShort{300ms, 2000ms};

std::unique_ptr<Target> target(const std::string& value) {
  return makeTarget(parseTargetSetting(value, false), "hardlog", kShort);
}

// PATH for one test, put back after.
class PathSet {
 public:
  // The old value is copied before setenv, which may invalidate the pointer getenv gave. An unset
  // PATH is held as an empty string, since a std::string cannot be built from null.
  explicit PathSet(const std::string& path) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", path.c_str(), 1);
  }
  ~PathSet() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

// The mode must be set after the write, as the targets run the script directly by its path and the
// system refuses a file without execute permission.
void writeScript(const std::string& path, const std::string& body) {
  ScratchDir::write(path, "#!/bin/sh\n" + body);
  chmod(path.c_str(), 0755);
}

TEST(FileTarget, AppendsTheRawBytes) {
  ScratchDir dir;
  ScratchDir::write("lpt1.prn", "before\n");
  auto t = target("file lpt1.prn");
  ASSERT_TRUE(t->canTake());
  // The explicit length carries the zero byte; without it the job would end after three bytes.
  Delivery d = t->send(std::string("\x0c\x0f\xc9\x00\r\n", 6));
  EXPECT_TRUE(d.delivered) << d.error;
  EXPECT_EQ(d.where, "Appended to lpt1.prn");
  // 7 bytes already in the file and 6 of the job make 13.
  EXPECT_EQ(ScratchDir::read("lpt1.prn"), std::string("before\n\x0c\x0f\xc9\x00\r\n", 13));
  // A window that opens five seconds back takes in the send just made; one that opens five seconds
  // ahead leaves it out.
  EXPECT_EQ(t->jobsSince(std::time(nullptr) - 5), "Appended to lpt1.prn");
  EXPECT_EQ(t->jobsSince(std::time(nullptr) + 5), "");
}

// A job that fails part-way is taken back off the file: the next job follows what was there.
TEST(FileTarget, AJobThatMeetsAFullDiskLeavesTheFileAtItsLength) {
  ScratchDir dir;
  const std::string before = "FIRST JOB\x0c\r\n";
  ScratchDir::write("lpt1.prn", before);
  FullDisk disk(dir.path());
  // Room for 8192 bytes lets the 1 MiB job begin before it fails, so there is a partial write to
  // take back.
  ASSERT_TRUE(disk.leaveRoom(8192));
  auto t = target("file lpt1.prn");
  Delivery d = t->send(std::string(1 << 20, 'x'));
  EXPECT_FALSE(d.delivered);
  EXPECT_TRUE(d.error.starts_with("lpt1.prn: ")) << d.error;
  EXPECT_EQ(ScratchDir::read("lpt1.prn"), before);
  // The same target must go on working after a failure, and the short job must land directly
  // behind the old content.
  d = t->send("NEXT JOB\r\n");
  EXPECT_TRUE(d.delivered) << d.error;
  EXPECT_EQ(ScratchDir::read("lpt1.prn"), before + "NEXT JOB\r\n");
}

TEST(FileTarget, UnwritableUntilFixed) {
  ScratchDir dir;
  auto t = target("file out/lpt1.prn");
  EXPECT_FALSE(t->canTake());
  // send is called although canTake said no: it has to report the failure itself and not lean on
  // the caller's check.
  EXPECT_FALSE(t->send("job").delivered);
  std::filesystem::create_directory("out");
  EXPECT_TRUE(t->canTake());
  EXPECT_TRUE(t->send("job").delivered);
  EXPECT_EQ(ScratchDir::read("out/lpt1.prn"), "job");
}

TEST(FileTarget, ReadOnlyFileUntilFixed) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
  ScratchDir dir;
  ScratchDir::write("lpt1.prn", "");
  chmod("lpt1.prn", 0444);
  auto t = target("file lpt1.prn");
  EXPECT_FALSE(t->canTake());
  chmod("lpt1.prn", 0644);
  EXPECT_TRUE(t->canTake());
}

TEST(FileTarget, AFifoThatNobodyReadsNeverHangs) {
  ScratchDir dir;
  ASSERT_EQ(mkfifo("lpt1", 0644), 0);
  auto t = target("file lpt1");
  EXPECT_FALSE(t->canTake());  // no reader: the non-blocking open fails at once

  // A reader that opened it and takes nothing: the job is given up after the stall limit.
  int reader = ::open("lpt1", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // With a reader holding the other end, the non-blocking open for writing now succeeds, so the
  // target looks ready although nothing will be read.
  ASSERT_TRUE(t->canTake());
  const auto start = std::chrono::steady_clock::now();
  // A pipe on Linux holds 64 KB by default, far less than this 1 MiB, so the write is bound to
  // stall.
  Delivery d = t->send(std::string(1 << 20, 'x'));
  EXPECT_FALSE(d.delivered);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  ::close(reader);
}

TEST(CommandTarget, GivesTheBytesOnStandardInput) {
  ScratchDir dir;
  // The zero is the 14th of 15 bytes; without the length the job would be cut to 13 and the test
  // would not show that zeros get through.
  const std::string job("\x0c\x0fSKYFARER\xba\r\n\x00\x12", 15);
  auto t = target("command tee got.prn");
  ASSERT_TRUE(t->canTake());
  Delivery d = t->send(job);
  EXPECT_TRUE(d.delivered) << d.error;
  EXPECT_EQ(d.where, "Sent to tee");
  EXPECT_EQ(ScratchDir::read("got.prn"), job);
}

TEST(CommandTarget, FailuresAreNotDelivered) {
  ScratchDir dir;
  writeScript("takes-half", "head -c 10 >/dev/null\n");
  writeScript("reads-nothing", "sleep 20\n");
  struct Case {
    std::string value;
    bool ready;
  } cases[] = {
      {"command false", true},                                      // exits non-zero
      {"command no-such-program-here", false},                      // not on the PATH
      {"command " + dir.path().string() + "/takes-half", true},     // exits 0 before taking it all
      {"command " + dir.path().string() + "/reads-nothing", true},  // never reads: given up
      {"command " + dir.path().string(), false},                    // a directory is no program
  };
  for (const Case& c : cases) {
    auto t = target(c.value);
    // Readiness tells whether there is a program to run, not how it will end: "false" is ready
    // although its job then fails.
    EXPECT_EQ(t->canTake(), c.ready) << c.value;
    const auto start = std::chrono::steady_clock::now();
    // 200000 bytes are more than a default pipe holds, so a program that does not read keeps the
    // writer waiting until the limit.
    Delivery d = t->send(std::string(200000, 'x'));
    EXPECT_FALSE(d.delivered) << c.value;
    EXPECT_FALSE(d.error.empty()) << c.value;
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s) << c.value;
  }
}

// A job the pipe holds whole is written before the program reads any: one that reads part
// of it, or none, and exits 0 has not printed it.
TEST(CommandTarget, AProgramThatExitsWithoutTakingASmallJobHasNotPrintedIt) {
  ScratchDir dir;
  // dd makes a single read of 100 bytes, which makes the rest exact: 1000 - 100 = 900 bytes
  // unread.
  writeScript("takes-100", "dd bs=100 count=1 of=/dev/null 2>/dev/null\n");
  writeScript("takes-none", "exit 0\n");
  writeScript("takes-all", "cat >/dev/null\n");
  const std::string job(1000, 'x');
  Delivery d = target("command " + dir.path().string() + "/takes-100")->send(job);
  EXPECT_FALSE(d.delivered);
  EXPECT_EQ(d.error, "takes-100 left 900 bytes of the job unread");
  d = target("command " + dir.path().string() + "/takes-none")->send(job);
  EXPECT_FALSE(d.delivered);
  EXPECT_EQ(d.error, "takes-none left 1000 bytes of the job unread");
  EXPECT_TRUE(target("command " + dir.path().string() + "/takes-all")->send(job).delivered);
}

// A program that floods its standard error, before or after taking its input, neither
// blocks on it nor grows this process: the first 64 KB are kept, with a note of the rest.
TEST(CommandTarget, AFloodOnStandardErrorIsBoundedAndTheJobStillGoes) {
  ScratchDir dir;
  // The flood comes before cat reads anything, so feeding the job without also emptying standard
  // error would leave both processes waiting on each other. Turning the zeros into "e" gives
  // output that is easy to compare.
  writeScript("floods-first", "head -c 10000000 /dev/zero | tr '\\0' e >&2; cat >got.prn\n");
  writeScript("floods-and-fails",
              "cat >/dev/null; echo 'lp: printer on fire' >&2; head -c 10000000 /dev/zero >&2;"
              " exit 2\n");
  const std::string job(200000, 'x');
  // Of 10000000 bytes the first 65536 are kept, which leaves 9934464.
  const std::string note = "\n[9934464 more bytes of standard error not kept]\n";
  const TimeLimits limits{5000ms, 20000ms};

  // runChild is called directly here because the kept standard error is checked on its
  // ChildOutcome; the limits are longer than kShort to leave time for 10 MB of output.
  ChildOutcome outcome = runChild(dir.path() / "floods-first", {"floods-first"}, job, limits);
  EXPECT_TRUE(outcome.succeeded) << outcome.error;
  EXPECT_EQ(ScratchDir::read("got.prn"), job);
  EXPECT_EQ(outcome.errorOutput, std::string(64 * 1024, 'e') + note);

  outcome = runChild(dir.path() / "floods-and-fails", {"floods-and-fails"}, job, limits);
  EXPECT_FALSE(outcome.succeeded);
  // The message takes the first line of standard error, not the zeros that follow it.
  EXPECT_EQ(outcome.error, "exited with status 2: lp: printer on fire");
  // The 20-byte message raises the rest to 10000020 - 65536 = 9934484. That still has seven
  // digits, so the note is as long as the one above.
  EXPECT_EQ(outcome.errorOutput.size(), 64u * 1024 + note.size());  // 10000020 bytes said
  EXPECT_TRUE(outcome.errorOutput.starts_with("lp: printer on fire\n"));
  EXPECT_TRUE(outcome.errorOutput.ends_with(" more bytes of standard error not kept]\n"));

  // Through the target, the outcome says why.
  Delivery d = target("command " + dir.path().string() + "/floods-and-fails")->send(job);
  EXPECT_FALSE(d.delivered);
  EXPECT_EQ(d.error, "floods-and-fails exited with status 2: lp: printer on fire");
}

TEST(CommandTarget, AProgramThatOutlivesItsInputIsStopped) {
  ScratchDir dir;
  // The script takes the whole job and then stays. Reading everything is not enough for delivery:
  // the program must also exit within the limits.
  writeScript("lingers", "cat >/dev/null; sleep 20\n");
  auto t = target("command " + dir.path().string() + "/lingers");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(t->send("small job").delivered);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(CupsTarget, HandsAPdfToLpWithTheQueue) {
  ScratchDir dir;
  std::filesystem::create_directory("bin");
  const std::string here = dir.path().string();
  // A stand-in lp: keeps its arguments and the file it was given.
  writeScript("bin/lp", "printf '%s\\n' \"$@\" > " + here + "/args\nfor f; do :; done\ncp \"$f\" " +
                            here + "/got.pdf\n");
  PathSet path(here + "/bin:/usr/bin:/bin");
  auto t = makeTarget(parseTargetSetting("cups Office", true), "hardlog", kShort);
  ASSERT_TRUE(t->canTake());
  Delivery d = t->send("\x0cHELLO\r\n");
  EXPECT_TRUE(d.delivered) << d.error;
  EXPECT_EQ(d.where, "Sent to printer Office");
  const std::string args = ScratchDir::read("args");
  // "-d" and "Office" with their line ends take 10 characters. What follows is the PDF's path and
  // one line end, hence the size less 11 below.
  EXPECT_EQ(args.substr(0, 10), "-d\nOffice\n");
  EXPECT_EQ(ScratchDir::read("got.pdf").substr(0, 5), "%PDF-");
  // The temporary PDF is gone once lp has it.
  EXPECT_FALSE(std::filesystem::exists(args.substr(10, args.size() - 11)));
}

TEST(CupsTarget, MissingOrFailingLpIsAnError) {
  ScratchDir dir;
  std::filesystem::create_directory("bin");
  const std::string here = dir.path().string();
  // PATH holds just this directory, so an lp installed on the system cannot be found. The scripts
  // below therefore use only echo and exit, which the shell has built in.
  PathSet path(here + "/bin");
  auto t = makeTarget(parseTargetSetting("cups", true), "hardlog", kShort);
  EXPECT_FALSE(t->canTake());
  EXPECT_FALSE(t->send("job").delivered);
  writeScript("bin/lp", "echo 'lp: No default destination.' >&2\nexit 1\n");
  // An lp that will fail still counts as ready, since canTake does not find out how a job would
  // end.
  EXPECT_TRUE(t->canTake());
  Delivery d = t->send("job");
  EXPECT_FALSE(d.delivered);
  EXPECT_EQ(d.error, "lp exited with status 1: lp: No default destination.");
  writeScript("bin/lp", "exit 0\n");
  EXPECT_TRUE(t->send("job").delivered);
}

TEST(CupsTarget, LpInTheWorkingDirectoryIsNeverRun) {
  ScratchDir dir;
  std::filesystem::create_directory("bin");
  writeScript("lp", "exit 0\n");
  writeScript("bin/lp", "exit 0\n");
  // Relative entries name places under the working directory: each is passed over.
  for (const char* relative : {".", "./", "bin", "", "./bin"}) {
    // The absolute entry names a directory that does not exist, so an lp could only be found
    // through the relative entry, and each of those leads to one of the two scripts.
    PathSet path(std::string(relative) + ":" + dir.path().string() + "/none");
    auto t = makeTarget(parseTargetSetting("cups", true), "hardlog", kShort);
    EXPECT_FALSE(t->canTake()) << "PATH=" << relative;
    EXPECT_EQ(t->send("job").error, "lp not found") << "PATH=" << relative;
  }
  // The same bin/lp runs once its directory is given by an absolute name, so it was the relative
  // entry that kept it out and not the script.
  PathSet path(dir.path().string() + "/bin");
  EXPECT_TRUE(
      makeTarget(parseTargetSetting("cups", true), "hardlog", kShort)->send("job").delivered);
}

TEST(PdfTarget, OneFilePerJobNamedByProgramAndTime) {
  ScratchDir dir;
  std::filesystem::create_directory("logs");
  auto t = target("pdf logs");
  ASSERT_TRUE(t->canTake());
  // Taken before the first send, so that both jobs fall in the window asked for below.
  const std::time_t before = std::time(nullptr);
  Delivery first = t->send("\x0cONE\r\n");
  Delivery second = t->send("\x0cTWO\r\n");
  ASSERT_TRUE(first.delivered) << first.error;
  ASSERT_TRUE(second.delivered) << second.error;
  // The folder by its absolute name, whatever the setting's.
  const std::string printedTo =
      "Printed to PDF in " + std::filesystem::canonical("logs").string() + ": ";
  ASSERT_EQ(first.where.substr(0, printedTo.size()), printedTo);
  const std::string a = first.where.substr(printedTo.size()),
                    b = second.where.substr(printedTo.size());
  // Both sends can fall within one second, so the time to the second alone would not keep the
  // names apart.
  EXPECT_NE(a, b);
  EXPECT_EQ(a.substr(0, 8), "hardlog-");
  EXPECT_TRUE(parsePdfJobName(a) && parsePdfJobName(b));
  EXPECT_EQ(ScratchDir::read("logs/" + a).substr(0, 5), "%PDF-");
  // This name does not have the form of a job name, so jobsSince must leave it out although it
  // ends in .pdf.
  ScratchDir::write("logs/notes.pdf", "not a job");
  EXPECT_EQ(t->jobsSince(before), printedTo + a + ", " + b);
  EXPECT_EQ(t->jobsSince(before + 3600), "");
}

TEST(PdfTarget, UnwritableDirectoryUntilFixed) {
  ScratchDir dir;
  ScratchDir::write("logs", "a file where the directory should be");
  auto t = target("pdf logs");
  EXPECT_FALSE(t->canTake());
  EXPECT_FALSE(t->send("job").delivered);
  std::filesystem::remove("logs");
  std::filesystem::create_directory("logs");
  EXPECT_TRUE(t->canTake());
  EXPECT_TRUE(t->send("job").delivered);
  if (geteuid() != 0) {  // root writes in read-only directories
    chmod("logs", 0555);
    EXPECT_FALSE(t->canTake());
    chmod("logs", 0755);
  }
}

// makeTarget gives an object even for a setting that names no target, so callers learn of it
// through canTake and an error that quotes the setting.
TEST(InvalidTarget, NeverTakesAJob) {
  auto t = target("lpt1");
  EXPECT_FALSE(t->canTake());
  Delivery d = t->send("job");
  EXPECT_FALSE(d.delivered);
  EXPECT_NE(d.error.find("lpt1"), std::string::npos);
}

}  // namespace
}  // namespace platform::printer
