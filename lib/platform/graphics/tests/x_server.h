#pragma once
// A private X server (Xvfb) for the window tests, and the X tools that drive it: xdotool
// for keys, clicks and window look-ups, xwd for screenshots.
#include <sys/types.h>

#include <string>
#include <vector>

struct ToolRun {
  int status = -1;  // exit status, -1 when it could not start or did not exit
  std::string out;
};

// Runs a program found on PATH with this argument vector (no shell) and takes its output.
ToolRun runTool(const std::vector<std::string>& argv);
// Starts it and returns at once, its output into outFd and its error output into errFd (-1:
// the test's); the caller reaps it with waitForTool, which gives the exit status (-1 when it
// did not exit).
pid_t startTool(const std::vector<std::string>& argv, int outFd = -1, int errFd = -1);
int waitForTool(pid_t pid);
// True once the started program has exited, and then reaped.
bool toolEnded(pid_t pid);
// Asks it to end (SIGTERM), kills it when it has not within 2 s, and reaps it.
void stopTool(pid_t pid);
bool toolExists(const std::string& name);

class XServer {
 public:
  // Starts Xvfb on a free display with one screen of this size and points DISPLAY at it.
  // Empty error when it runs.
  XServer(int width, int height, std::string& error);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& display() const { return display_; }
  // Asks the window to close as a window manager does (WM_DELETE_WINDOW).
  bool askToClose(unsigned long window) const;
  // Kills the server at once (SIGKILL), as a crash does: its clients' connections break.
  void kill();

 private:
  pid_t pid_ = -1;
  std::string display_;
};
