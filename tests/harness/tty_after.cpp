// tty-after FILE PROGRAM [ARG...]: runs the program on this terminal, waits for it, and
// writes to FILE how it left the terminal ("status=N echo=0|1 icanon=0|1"), for the tests
// that check a program puts the terminal back. Then it waits until it is ended, so that the
// terminal stays as the program left it for inspection.
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tty-after FILE PROGRAM [ARG...]\n");
    return 2;
  }
  pid_t pid;
  int status = -1;
  if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) == 0) {
    int st = 0;
    while (waitpid(pid, &st, 0) < 0) {
    }
    status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  }
  struct termios t {};
  tcgetattr(STDIN_FILENO, &t);
  if (std::FILE* f = std::fopen(argv[1], "w")) {
    std::fprintf(f, "status=%d echo=%d icanon=%d\n", status, (t.c_lflag & ECHO) ? 1 : 0,
                 (t.c_lflag & ICANON) ? 1 : 0);
    std::fclose(f);
  }
  for (;;) pause();
}
