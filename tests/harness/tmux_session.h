#pragma once
// A program in a tmux pane of a private tmux server: for the checks that need a real
// multiplexer between the program and the user (keys as tmux sends them, what tmux shows).
#include <filesystem>
#include <string>
#include <vector>

#include "tests/harness/terminal_emulator.h"
#include "tests/support/scratch_dir.h"

namespace harness {

class TmuxSession {
 public:
  // term: the TERM tmux gives the pane ("tmux-256color", "screen", ...).
  explicit TmuxSession(std::string term = "tmux-256color", int rows = 25, int cols = 80);
  ~TmuxSession();  // ends the server
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  static bool available();

  // Starts the command (an argument vector, run directly) in the directory.
  bool start(const std::vector<std::string>& command, const std::filesystem::path& dir);
  // Keys by tmux's names: "F1", "M-x", "Escape", "c", ...
  void sendKeys(const std::vector<std::string>& keys);
  // The pane as text, and as a terminal emulator fed with its contents and colours.
  std::string text();
  void screen(TerminalEmulator& into);
  // A tmux format of the pane ("#{cursor_flag}", ...).
  std::string format(const std::string& fmt);
  bool waitForText(const std::string& text, int timeoutMs = 5000);

 private:
  std::string run(std::vector<std::string> args, bool* ok = nullptr);

  std::string term_;
  int rows_, cols_;
  TempDir dir_{"navsuite-tmux-"};  // the server's socket and configuration
  std::filesystem::path socket_;
  bool started_ = false;
};

}  // namespace harness
