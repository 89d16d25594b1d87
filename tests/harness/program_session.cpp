#include "tests/harness/program_session.h"
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/base/cp437.h"
#include "platform/display/display_memory.h"

extern char** environ;

namespace harness {

namespace {

using Clock = std::chrono::steady_clock;

// The time a lone Esc needs to be told from the start of a sequence, with room to spare.
constexpr int kEscGapMs = 120;

bool replacedVariable(std::string_view entry) {
  static const char* const kNames[] = {"TERM",
                                       "LANG",
                                       "COLUMNS",
                                       "LINES",
                                       "TMUX",
                                       platform::kDisplayFdEnv,
                                       platform::kDisplayTtyEnv};
  size_t eq = entry.find('=');
  std::string_view name = entry.substr(0, eq);
  if (name.substr(0, 3) == "LC_") return true;
  for (const char* n : kNames)
    if (name == n) return true;
  return false;
}

int msLeft(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? int(left.count()) : 0;
}

}  // namespace

std::filesystem::path programInBuild(const std::string& name) { return programPath(name); }

Session::Session(SessionOptions options)
    : options_(std::move(options)), emulator_(options_.rows, options_.cols), keys_(options_.term) {
  if (!options_.workDir.empty()) {
    dir_ = options_.workDir;
  } else {
    scratch_.emplace("navsuite-e2e-");
    if (scratch_->path().empty()) throw std::runtime_error("no scratch directory");
    dir_ = scratch_->path();
  }
  for (const auto& [name, contents] : options_.files) writeFile(name, contents);
  for (const auto& path : options_.copyFiles)
    std::filesystem::copy_file(path, dir_ / path.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  emulator_.onReply([this](std::string_view bytes) { sendBytes(bytes); });
  if (options_.start) start();
}

Session::~Session() {
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGTERM);
    if (!waitExit(1000)) {
      kill(pid_, SIGKILL);
      reap(0);
    }
  }
  if (master_ >= 0) close(master_);
  if (memory_ != nullptr) munmap(memory_, sizeof(platform::DisplayMemory));
  if (displayFd_ >= 0) close(displayFd_);
  if (::testing::Test::HasFailure()) {
    std::fprintf(stderr, "[harness] kept %s; the terminal showed:\n%s", dir_.c_str(),
                 emulator_.text().c_str());
    if (scratch_) scratch_->keep();
  }
}

void Session::start() {
  if (pid_ > 0) return;
  std::string path = options_.program.find('/') != std::string::npos
                         ? options_.program
                         : programInBuild(options_.program).string();
  displayFd_ = platform::createDisplayObject();
  if (displayFd_ < 0) throw std::runtime_error("no display memory object");
  fcntl(displayFd_, F_SETFD, FD_CLOEXEC);  // only this session's program inherits it
  memory_ = platform::mapDisplayObject(displayFd_);

  std::vector<std::string> argStrings{std::filesystem::path(options_.program).filename()};
  argStrings.insert(argStrings.end(), options_.args.begin(), options_.args.end());
  std::vector<std::string> envStrings;
  for (char** e = environ; *e != nullptr; ++e)
    if (!replacedVariable(*e) && !options_.env.contains(std::string(std::string_view(*e).substr(
                                     0, std::string_view(*e).find('=')))))
      envStrings.emplace_back(*e);  // a variable the options give is theirs alone
  envStrings.push_back("TERM=" + options_.term);
  envStrings.push_back("LANG=" + options_.locale);
  envStrings.push_back("LC_ALL=" + options_.locale);
  envStrings.push_back(std::string(platform::kDisplayFdEnv) + "=" + std::to_string(displayFd_));
  for (const auto& [name, value] : options_.env) envStrings.push_back(name + "=" + value);
  std::vector<char*> argv, envp;
  for (auto& s : argStrings) argv.push_back(s.data());
  argv.push_back(nullptr);
  for (auto& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string dir = dir_.string();

  struct winsize ws {};
  ws.ws_row = uint16_t(options_.rows);
  ws.ws_col = uint16_t(options_.cols);
  pid_t pid = forkpty(&master_, nullptr, nullptr, &ws);
  if (pid < 0) throw std::runtime_error("forkpty failed");
  if (pid == 0) {
    fcntl(displayFd_, F_SETFD, 0);
    if (chdir(dir.c_str()) != 0) _exit(126);
    execve(path.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  pid_ = pid;
  fcntl(master_, F_SETFD, FD_CLOEXEC);
}

void Session::sendBytes(std::string_view bytes) {
  while (!bytes.empty() && master_ >= 0) {
    ssize_t n = ::write(master_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pump(10);  // the program is writing; read it so it reads us
      continue;
    }
    if (n <= 0) return;
    bytes.remove_prefix(size_t(n));
  }
}

void Session::type(std::string_view text) {
  std::string bytes;
  for (char c : text) bytes += c == '\n' ? '\r' : c;
  sendBytes(bytes);
}

void Session::press(Key key, int times) {
  for (int i = 0; i < times; ++i) {
    sendBytes(keys_.bytes(key));
    // A lone Esc counts as the Esc key only when nothing follows at once.
    if (key == Key::Esc) pump(kEscGapMs);
  }
}

void Session::alt(char letter) { sendBytes(TermKeys::alt(letter)); }
void Session::ctrl(char letter) { sendBytes(TermKeys::ctrl(letter)); }
void Session::click(int row, int col, int button) { sendBytes(TermKeys::click(row, col, button)); }

bool Session::pump(int timeoutMs) {
  if (master_ < 0) return false;
  bool got = false;
  char buf[8192];
  for (int wait = timeoutMs;; wait = 0) {
    pollfd p{master_, POLLIN, 0};
    int r = ::poll(&p, 1, wait);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0 || !(p.revents & POLLIN)) return got;
    ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) return got;  // EIO once the program and its children closed the terminal
    output_.append(buf, size_t(n));
    emulator_.feed(std::string_view(buf, size_t(n)));
    got = true;
  }
}

bool Session::settle(int quietMs, int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int left = msLeft(deadline);
    if (left == 0) return false;
    int wait = std::min(quietMs, left);
    if (!pump(wait)) return wait == quietMs;  // quiet for the whole period
  }
}

bool Session::waitUntil(const std::function<bool()>& condition, int timeoutMs) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    if (condition()) return true;
    if (msLeft(deadline) == 0) return false;
    pump(std::min(20, msLeft(deadline)));
  }
}

bool Session::waitForText(std::string_view text, int timeoutMs) {
  return waitUntil([&] { return emulator_.contains(text); }, timeoutMs);
}

bool Session::waitForDisplayText(std::string_view text, int timeoutMs) {
  return waitUntil([&] { return displayText().find(text) != std::string::npos; }, timeoutMs);
}

void Session::reap(int options) {
  if (pid_ <= 0 || status_) return;
  int st = 0;
  pid_t r;
  do r = waitpid(pid_, &st, options);
  while (r < 0 && errno == EINTR);
  if (r != pid_) return;
  status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

std::optional<int> Session::waitExit(int timeoutMs) {
  waitUntil(
      [&] {
        reap(WNOHANG);
        return status_.has_value();
      },
      timeoutMs);
  if (status_) pump(0);
  return status_;
}

bool Session::running() {
  reap(WNOHANG);
  return pid_ > 0 && !status_;
}

void Session::sendSignal(int signal) {
  if (running()) kill(pid_, signal);
}

void Session::resize(int rows, int cols) {
  struct winsize ws {};
  ws.ws_row = uint16_t(rows);
  ws.ws_col = uint16_t(cols);
  emulator_.resize(rows, cols);
  if (master_ >= 0) ioctl(master_, TIOCSWINSZ, &ws);
}

uint8_t Session::ch(int row, int col) const {
  if (memory_ == nullptr || row < 1 || col < 1 || row > platform::kRows || col > platform::kCols)
    return 0;
  return memory_->cells[(row - 1) * platform::kCols + (col - 1)].ch;
}

uint8_t Session::attr(int row, int col) const {
  if (memory_ == nullptr || row < 1 || col < 1 || row > platform::kRows || col > platform::kCols)
    return 0;
  return memory_->cells[(row - 1) * platform::kCols + (col - 1)].attr;
}

std::string Session::displayRow(int row) const { return displayAt(row, 1, platform::kCols); }

std::string Session::displayAt(int row, int col, int count) const {
  std::string s;
  for (int c = col; c < col + count && c <= platform::kCols; ++c) {
    uint8_t b = ch(row, c);
    if (b == 0)
      s += ' ';
    else
      platform::appendUtf8(s, b);
  }
  return s;
}

std::string Session::displayText() const {
  std::string s;
  for (int r = 1; r <= platform::kRows; ++r) s += displayRow(r) + "\n";
  return s;
}

int Session::cursorRow() const { return memory_ ? memory_->cursorRow + 1 : 0; }
int Session::cursorCol() const { return memory_ ? memory_->cursorCol + 1 : 0; }
bool Session::cursorHidden() const { return memory_ && (memory_->shapeStart & 0x20); }

struct termios Session::terminalModes() const {
  struct termios t {};
  if (master_ >= 0) tcgetattr(master_, &t);
  return t;
}

std::string Session::readFile(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Session::fileExists(const std::string& name) const {
  return std::filesystem::exists(dir_ / name);
}

void Session::writeFile(const std::string& name, std::string_view contents) const {
  std::ofstream(dir_ / name, std::ios::binary)
      .write(contents.data(), std::streamsize(contents.size()));
}

}  // namespace harness
