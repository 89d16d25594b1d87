#include "platform/printer/child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "platform/base/child_spawn.h"
#include "platform/printer/child_error_output.h"

extern char** environ;

namespace platform::printer {

namespace {

constexpr int kSignalled = -1;
constexpr int kOutlived = -2;  // still running at the deadline, then killed
constexpr int kGivenUp = -3;   // the wait was given up, then killed

// The exit status, or one of the above. The child's standard error is read meanwhile.
int waitWithin(pid_t pid, std::chrono::milliseconds limit, ChildErrorOutput& errors) {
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
    pollfd p{errors.fd(), POLLIN, 0};
    if (p.fd < 0) {
      const timespec pause{0, 5'000'000};
      ::nanosleep(&pause, nullptr);
    } else if (::poll(&p, 1, 5) > 0) {
      errors.readWaiting();
    }
  }
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return outcome;
}

ChildOutcome failed(std::string why) {
  ChildOutcome outcome;
  outcome.error = std::move(why);
  return outcome;
}

// What the run came to, from its exit status, the writing of its input, the bytes of the job
// left unread and the first line it wrote on standard error.
ChildOutcome judged(int status, const std::string& writeError, int unread,
                    const std::string& said) {
  if (status == kGivenUp || writeError == kGivenUpWaiting) return failed(kGivenUpWaiting);
  if (status == kOutlived) return failed("did not finish in time");
  if (status == kSignalled) return failed("ended by a signal");
  if (status != 0)
    return failed("exited with status " + std::to_string(status) +
                  (said.empty() ? "" : ": " + said));
  // A program that exits 0 without taking the job has not printed it.
  if (!writeError.empty()) return failed(writeError);
  if (unread > 0) return failed("left " + std::to_string(unread) + " bytes of the job unread");
  ChildOutcome done;
  done.succeeded = true;
  return done;
}

}  // namespace

ChildOutcome runChild(const std::string& path, const std::vector<std::string>& argv,
                      std::optional<std::string_view> input, const TimeLimits& limits) {
  std::vector<std::string> words = argv;
  std::vector<char*> args;
  for (std::string& w : words) args.push_back(w.data());
  args.push_back(nullptr);

  int pipeFds[2] = {-1, -1};
  if (input && ::pipe2(pipeFds, O_CLOEXEC) != 0) return failed("did not start");

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  if (input)
    posix_spawn_file_actions_adddup2(&files, pipeFds[0], 0);
  else
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  ChildErrorOutput errors;
  if (errors.ok())
    posix_spawn_file_actions_adddup2(&files, errors.childEnd(), 2);
  else
    posix_spawn_file_actions_adddup2(&files, 1, 2);

  const ChildSpawnAttributes attr;
  pid_t pid = -1;
  int rc =
      attr.ok() ? posix_spawn(&pid, path.c_str(), &files, attr.get(), args.data(), environ) : -1;
  posix_spawn_file_actions_destroy(&files);
  errors.closeChildEnd();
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
    return failed("did not start");
  }

  std::string writeError;
  if (input) {
    writeError = writeAllWithin(pipeFds[1], *input, limits.stalled, &errors);
    ::close(pipeFds[1]);
  }
  // A child that stopped taking its input is not waited for any longer.
  const int status = waitWithin(
      pid, writeError.empty() ? limits.finishing : std::chrono::milliseconds(100), errors);
  // What it wrote last; a program it started may hold the pipe open, and is not waited for.
  errors.readWaiting();
  int unread = 0;
  if (unreadFd >= 0) {
    if (::ioctl(unreadFd, FIONREAD, &unread) != 0) unread = 0;
    ::close(unreadFd);
  }
  ChildOutcome outcome = judged(status, writeError, unread, errors.firstLine());
  outcome.errorOutput = errors.text();
  return outcome;
}

}  // namespace platform::printer
