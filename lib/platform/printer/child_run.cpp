#include "platform/printer/child_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/base/child_spawn.h"

extern char** environ;

namespace platform::printer {

namespace {

constexpr int kSignalled = -1;
constexpr int kOutlived = -2;  // still running at the deadline, then killed
constexpr int kGivenUp = -3;   // the wait was given up, then killed

// The exit status, or one of the above.
int waitWithin(pid_t pid, std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const auto started = Clock::now();
  const auto deadline = started + limit;
  auto nextCheck = started + kWaitSlice;
  int status = 0;
  int outcome = kOutlived;
  for (;;) {
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled;
    if (r < 0 && errno != EINTR) return kSignalled;
    const auto now = Clock::now();
    if (now >= deadline) break;
    if (now >= nextCheck) {
      nextCheck = now + kWaitSlice;
      if (!waitGoesOn(std::chrono::duration_cast<std::chrono::milliseconds>(now - started))) {
        outcome = kGivenUp;
        break;
      }
    }
    const timespec pause{0, 5'000'000};
    ::nanosleep(&pause, nullptr);
  }
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return outcome;
}

// The first line the child wrote on its standard error (kept in a memory file, so a chatty
// child never blocks on a full pipe), at most a screen row of it.
std::string firstErrorLine(int fd) {
  char buffer[81];
  const ssize_t n = fd < 0 ? -1 : ::pread(fd, buffer, sizeof buffer - 1, 0);
  if (n <= 0) return "";
  std::string line(buffer, size_t(n));
  line = line.substr(0, line.find_first_of("\r\n"));
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127) c = '?';
  return line;
}

}  // namespace

ChildOutcome runChild(const std::string& path, const std::vector<std::string>& argv,
                      std::optional<std::string_view> input, const TimeLimits& limits) {
  std::vector<std::string> words = argv;
  std::vector<char*> args;
  for (std::string& w : words) args.push_back(w.data());
  args.push_back(nullptr);

  int pipeFds[2] = {-1, -1};
  if (input && ::pipe2(pipeFds, O_CLOEXEC) != 0) return {false, "did not start"};

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (input)
    posix_spawn_file_actions_adddup2(&files, pipeFds[0], 0);
  else
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  const int errorFd = ::memfd_create("child-stderr", MFD_CLOEXEC);
  if (errorFd >= 0)
    posix_spawn_file_actions_adddup2(&files, errorFd, 2);
  else
    posix_spawn_file_actions_adddup2(&files, 1, 2);

  const ChildSpawnAttributes attr;
  pid_t pid = -1;
  int rc =
      attr.ok() ? posix_spawn(&pid, path.c_str(), &files, attr.get(), args.data(), environ) : -1;
  posix_spawn_file_actions_destroy(&files);
  // A job that fits the pipe is all "written" before the child reads a byte: our copy of
  // the read end tells afterwards whether it took it all. (A larger one meets a closed
  // read end as EPIPE; keeping ours open then would only turn that into a stall.)
  int unreadFd = -1;
  if (input) {
    if (int(input->size()) <= ::fcntl(pipeFds[0], F_GETPIPE_SZ))
      unreadFd = pipeFds[0];
    else
      ::close(pipeFds[0]);
  }
  if (rc != 0) {
    if (unreadFd >= 0) ::close(unreadFd);
    if (input) ::close(pipeFds[1]);
    if (errorFd >= 0) ::close(errorFd);
    return {false, "did not start"};
  }

  std::string writeError;
  if (input) {
    writeError = writeAllWithin(pipeFds[1], *input, limits.stalled);
    ::close(pipeFds[1]);
  }
  // A child that stopped taking its input is not waited for any longer.
  const int status =
      waitWithin(pid, writeError.empty() ? limits.finishing : std::chrono::milliseconds(100));
  const std::string said = firstErrorLine(errorFd);
  if (errorFd >= 0) ::close(errorFd);
  int unread = 0;
  if (unreadFd >= 0) {
    if (::ioctl(unreadFd, FIONREAD, &unread) != 0) unread = 0;
    ::close(unreadFd);
  }
  if (status == kGivenUp || writeError == kGivenUpWaiting) return {false, kGivenUpWaiting};
  if (status == kOutlived) return {false, "did not finish in time"};
  if (status == kSignalled) return {false, "ended by a signal"};
  if (status != 0)
    return {false,
            "exited with status " + std::to_string(status) + (said.empty() ? "" : ": " + said)};
  // A program that exits 0 without taking the job has not printed it.
  if (!writeError.empty()) return {false, writeError};
  if (unread > 0) return {false, "left " + std::to_string(unread) + " bytes of the job unread"};
  return {true, ""};
}

}  // namespace platform::printer
