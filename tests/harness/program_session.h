#pragma once
// End-to-end sessions: one program of the suite on a pseudo-terminal, in a scratch working
// directory, with keys typed as a terminal sends them. What it shows can be read twice:
// from its display memory (characters and attributes, as the program wrote them) and from a
// real terminal emulator fed with its output (what the user sees). Rows and columns are
// 1-based, as the programs count them.
//
//   harness::Session s({.program = "plandesk", .files = {{"info.dft", "..."}}});
//   s.waitForText("Origin");
//   s.press(harness::Key::F2);
//   s.settle();
//   EXPECT_EQ(s.displayRow(13).substr(16, 3), "...");
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_memory.h"
#include "tests/harness/term_keys.h"
#include "tests/harness/terminal_emulator.h"
#include "tests/support/scratch_dir.h"

namespace harness {

struct SessionOptions {
  std::string program{};            // a program of the build (build/bin) or a path
  std::vector<std::string> args{};  // after the program name
  std::string term = "xterm-256color";
  std::string locale = "C.UTF-8";
  int rows = 25, cols = 80;
  std::map<std::string, std::string> files{};      // written into the scratch directory
  std::vector<std::filesystem::path> copyFiles{};  // copied into it under their own names
  std::map<std::string, std::string> env{};        // more environment for the program
  std::filesystem::path workDir{};  // run there instead of a scratch directory (kept)
  bool start = true;                // false: call start() yourself (after adding files)
};

constexpr int kDefaultTimeoutMs = 5000;

class Session {
 public:
  explicit Session(SessionOptions options);
  // Ends the program if it still runs (SIGTERM, then SIGKILL) and removes the directory.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  void start();

  // Typing.
  void type(std::string_view text);  // characters; "\n" is the Enter key
  void press(Key key, int times = 1);
  void alt(char letter);
  void ctrl(char letter);
  void click(int row, int col, int button = 0);
  void sendBytes(std::string_view bytes);

  // Waiting. Each returns false at the time-out (the state is then as it was).
  bool settle(int quietMs = 150, int timeoutMs = kDefaultTimeoutMs);
  bool waitForText(std::string_view text, int timeoutMs = kDefaultTimeoutMs);  // emulator
  bool waitForDisplayText(std::string_view text, int timeoutMs = kDefaultTimeoutMs);
  bool waitUntil(const std::function<bool()>& condition, int timeoutMs = kDefaultTimeoutMs);
  // The exit status, or 128 + signal number; nullopt when still running at the time-out.
  std::optional<int> waitExit(int timeoutMs = kDefaultTimeoutMs);
  bool running();
  void sendSignal(int signal);
  pid_t pid() const { return pid_; }  // -1 before start()
  // Resizes the terminal (the program gets SIGWINCH).
  void resize(int rows, int cols);

  // The display memory.
  uint8_t ch(int row, int col) const;
  uint8_t attr(int row, int col) const;
  std::string displayRow(int row) const;                     // as UTF-8 glyphs
  std::string displayAt(int row, int col, int count) const;  // count cells from (row, col)
  std::string displayText() const;                           // all 25 rows, each with a line end
  int cursorRow() const;                                     // 1-based
  int cursorCol() const;
  bool cursorHidden() const;  // the shape's start line has bit 5
  const platform::DisplayMemory& memory() const { return *memory_; }

  // The terminal emulator's screen, and everything the program wrote to the terminal.
  const TerminalEmulator& screen() const { return emulator_; }
  std::string screenRow(int row) const { return emulator_.rowText(row); }
  std::string screenAt(int row, int col, int count) const {
    return emulator_.textAt(row, col, count);
  }
  const std::string& output() const { return output_; }
  size_t outputMark() const { return output_.size(); }  // for "what came since"
  std::string outputSince(size_t mark) const {
    return output_.substr(std::min(mark, output_.size()));
  }

  // The terminal's modes as the program left them.
  struct termios terminalModes() const;

  // The scratch directory.
  const std::filesystem::path& dir() const { return dir_; }
  std::string readFile(const std::string& name) const;
  bool fileExists(const std::string& name) const;
  void writeFile(const std::string& name, std::string_view contents) const;

  const TermKeys& keys() const { return keys_; }

 private:
  // Reads what the program wrote until timeoutMs passes with nothing new (or at once
  // when nothing is there); true when something came.
  bool pump(int timeoutMs);
  void reap(int options);

  SessionOptions options_;
  std::optional<TempDir> scratch_;  // the working directory when the options name none
  std::filesystem::path dir_;
  TerminalEmulator emulator_;
  TermKeys keys_;
  int master_ = -1;
  int displayFd_ = -1;
  platform::DisplayMemory* memory_ = nullptr;
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string output_;
};

// The program's path in the build (NAVSUITE_BIN, set by the test runner).
std::filesystem::path programInBuild(const std::string& name);

}  // namespace harness
