#include "platform/base/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/base/child_spawn.h"
#include "platform/base/event_wait.h"

extern char** environ;

namespace platform {

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\0'; }

bool endsWithNoCase(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  std::string_view tail = s.substr(s.size() - suffix.size());
  for (size_t i = 0; i < suffix.size(); ++i) {
    char c = tail[i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

ChildResult waitForChild(pid_t pid) {
  int status = 0;
  for (;;) {
    pid_t r = waitpid(pid, &status, 0);
    if (r == pid) break;
    if (r < 0 && errno == EINTR) continue;  // a resize or the like: keep waiting
    return {};
  }
  if (WIFEXITED(status)) return {ChildResult::Exited, WEXITSTATUS(status)};
  if (WIFSIGNALED(status)) return {ChildResult::Signalled, WTERMSIG(status)};
  return {};
}

}  // namespace

std::string programDirectory() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return "";
  std::string dir = exe.parent_path().string();
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::vector<std::string> splitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSeparator(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !isSeparator(line[i])) ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

std::string childProgramName(std::string_view word) {
  if (endsWithNoCase(word, ".exe") || endsWithNoCase(word, ".com")) word.remove_suffix(4);
  if (word.empty()) return "";
  std::string name;
  for (char c : word) {
    // DOS names are case-blind; the suite's programs are lower case on disk.
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!plain) return "";
    name += c;
  }
  return name;
}

ChildResult runProgram(std::string_view name, const std::vector<std::string>& argv) {
  std::string program = childProgramName(name);
  std::string dir = programDirectory();
  if (program.empty() || dir.empty()) return {};
  std::string path = dir + program;

  std::vector<std::string> words = argv;
  if (words.empty()) words.push_back(program);
  std::vector<char*> args;
  args.reserve(words.size() + 1);
  for (std::string& w : words) args.push_back(w.data());
  args.push_back(nullptr);

  // What this program wrote reaches the screen before the child's own output.
  std::fflush(nullptr);
  beforeBlocking();

  const ChildSpawnAttributes attr;
  if (!attr.ok()) return {};
  pid_t pid = -1;
  if (posix_spawn(&pid, path.c_str(), nullptr, attr.get(), args.data(), environ) != 0) return {};
  return waitForChild(pid);
}

ChildResult runCommandLine(std::string_view line) {
  std::vector<std::string> words = splitCommandLine(line);
  if (words.empty()) return {};
  std::string name = words.front();
  return runProgram(name, words);
}

bool startedBySuiteProgram() {
  const char* display = std::getenv(kDisplayFdEnv);
  return display != nullptr && *display != '\0';
}

}  // namespace platform
