/*
 * Starts programs with their input cut off, collects their output and exit status, and uses the
 * same helpers to run an X server for the tests. Starts go through one spawn helper, and a started
 * process is to be reaped once, because its pid may be reused afterwards. When the server has
 * reported its display number, the constructor changes this process's own environment, and tools
 * started later inherit the display through environ.
 */
#include "platform/graphics/tests/x_server.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace {

// The pointers borrow the strings' storage, so argv must outlive the result; exec needs the
// closing null.
std::vector<char*> argvOf(const std::vector<std::string>& argv) {
  std::vector<char*> v;
  for (const std::string& a : argv) v.push_back(const_cast<char*>(a.c_str()));
  v.push_back(nullptr);
  return v;
}

pid_t spawn(const std::vector<std::string>& argv, int outFd, int errFd = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Never the test's terminal: a program of the suite would take it over.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The copy that dup2 makes is not close-on-exec, so the child keeps it while the original pipe
  // ends close.
  if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
  if (errFd >= 0) posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
  std::vector<char*> v = argvOf(argv);
  pid_t pid = -1;
  if (posix_spawnp(&pid, v[0], &actions, nullptr, v.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int reap(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ToolRun runTool(const std::vector<std::string>& argv) {
  ToolRun run;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return run;
  pid_t pid = spawn(argv, fds[1]);
  ::close(fds[1]);
  if (pid > 0) {
    char buf[65536];
    ssize_t n;
    // End of file comes only once every write end is closed, so the parent must have closed its
    // own by now. Reading before reaping keeps a child with much output from blocking on a full
    // pipe.
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
      if (n > 0) run.out.append(buf, size_t(n));
    run.status = reap(pid);
  }
  ::close(fds[0]);
  return run;
}

pid_t startTool(const std::vector<std::string>& argv, int outFd, int errFd) {
  return spawn(argv, outFd, errFd);
}

int waitForTool(pid_t pid) { return reap(pid); }

bool toolEnded(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == pid; }

void stopTool(pid_t pid) {
  // A pid of 0 or -1 would make kill signal a whole group or every process it may reach.
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    // True means it is already reaped: no signal or wait may use the pid after this.
    if (toolEnded(pid)) return;
    usleep(20000);
  }
  kill(pid, SIGKILL);
  reap(pid);
}

bool toolExists(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    // With "/a:/b" the start goes 0, 3, 6, and 6 is past the size of 5, which ends the loop.
    start = end + 1;
  }
  return false;
}

XServer::XServer(int width, int height, std::string& error) {
  error.clear();
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    error = "no pipe";
    return;
  }
  // Xvfb picks a free display itself and writes its number on the descriptor it is given;
  // that end alone must be inherited.
  fcntl(fds[1], F_SETFD, 0);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten",
                "tcp", "-noreset"},
               -1);
  ::close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  // The number may come in pieces, so reading goes on to the newline; 10 s of silence or an early
  // end of file gives up. pid_ then stays set, and the destructor still stops the process.
  while (pid_ > 0 && number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
    char buf[32];
    ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    number.append(buf, size_t(n));
  }
  ::close(fds[0]);
  if (number.empty() || number.find('\n') == std::string::npos) {
    error = "Xvfb did not start";
    return;
  }
  // "12\n" becomes ":12".
  number.pop_back();
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // The private server has no session bus; without this SDL would try to launch one for it.
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
}

XServer::~XServer() { stopTool(pid_); }

void XServer::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  reap(pid_);
  pid_ = -1;
}

bool XServer::askToClose(unsigned long window) const {
  Display* d = XOpenDisplay(display_.c_str());
  if (!d) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  bool sent = XSendEvent(d, window, False, NoEventMask, &e) != 0;
  // Closing the connection also flushes the queued event to the server.
  XCloseDisplay(d);
  return sent;
}
