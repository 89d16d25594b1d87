#include "tests/harness/tmux_session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

extern char** environ;

namespace harness {

namespace {
// Runs argv (found on PATH) and returns its standard output.
std::string capture(const std::vector<std::string>& args, bool* ok) {
  int p[2];
  if (pipe2(p, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, p[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&fa, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  close(p[1]);
  std::string out;
  if (rc == 0) {
    char buf[4096];
    ssize_t n;
    while ((n = read(p[0], buf, sizeof buf)) > 0) out.append(buf, size_t(n));
    int st = 0;
    while (waitpid(pid, &st, 0) < 0) {
    }
    if (ok) *ok = WIFEXITED(st) && WEXITSTATUS(st) == 0;
  } else if (ok) {
    *ok = false;
  }
  close(p[0]);
  return out;
}
}  // namespace

TmuxSession::TmuxSession(std::string term, int rows, int cols)
    : term_(std::move(term)), rows_(rows), cols_(cols) {
  socket_ = dir_.path() / "socket";
  std::ofstream(dir_.path() / "tmux.conf") << "set -g default-terminal " << term_ << "\n"
                                           << "set -g remain-on-exit on\n"
                                           << "set -g escape-time 10\n"
                                           << "set -g status off\n";
}

TmuxSession::~TmuxSession() {
  if (started_) run({"kill-server"});
}

bool TmuxSession::available() {
  bool ok = false;
  capture({"tmux", "-V"}, &ok);
  return ok;
}

std::string TmuxSession::run(std::vector<std::string> args, bool* ok) {
  std::vector<std::string> argv{"tmux",           "-u", "-S",
                                socket_.string(), "-f", (dir_.path() / "tmux.conf").string()};
  argv.insert(argv.end(), args.begin(), args.end());
  return capture(argv, ok);
}

bool TmuxSession::start(const std::vector<std::string>& command, const std::filesystem::path& dir) {
  std::vector<std::string> args{
      "new-session", "-d",         "-x", std::to_string(cols_), "-y", std::to_string(rows_),
      "-c",          dir.string(), "--"};
  args.insert(args.end(), command.begin(), command.end());
  bool ok = false;
  run(args, &ok);
  started_ = ok;
  return ok;
}

void TmuxSession::sendKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> args{"send-keys"};
  args.insert(args.end(), keys.begin(), keys.end());
  run(args);
}

std::string TmuxSession::text() { return run({"capture-pane", "-p"}); }

void TmuxSession::screen(TerminalEmulator& into) {
  std::string raw = run({"capture-pane", "-p", "-e"});
  while (!raw.empty() && raw.back() == '\n') raw.pop_back();
  std::string fed = "\x1b[H\x1b[2J";
  for (char c : raw) {
    if (c == '\n')
      fed += "\x1b[0m\r\n";  // each line of the capture starts in the default colours
    else
      fed += c;
  }
  into.feed(fed);
}

std::string TmuxSession::format(const std::string& fmt) {
  std::string out = run({"display-message", "-p", fmt});
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

bool TmuxSession::waitForText(const std::string& wanted, int timeoutMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < deadline) {
    if (text().find(wanted) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  }
  return false;
}

}  // namespace harness
