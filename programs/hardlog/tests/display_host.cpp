// display-host PROGRAM [ARG...]: takes the terminal and the display as the shell does, runs
// the program on them and ends with its exit status, so a child without terminfo of its own
// can be tested on a terminal.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>

#include "platform/display/display.h"
#include "platform/display/terminfo/terminfo.h"

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: display-host PROGRAM [ARG...]\n");
    return 2;
  }
  platform::useTerminfo();
  platform::displayAttach();
  pid_t pid;
  if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) return 127;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
