// modem_sim: a Hayes modem and a briefing service on a pseudo-terminal, for the serial link's
// and the dialer's tests. The caller opens the slave whose path it prints (and writes to
// --link); see modem.h for what it does and sim_options.h for its options.
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/modem_sim/modem.h"

namespace {

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), {});
  return true;
}

// Written whole under a temporary name first, so a reader never sees half a path.
bool writeLinkFile(const std::string& path, const std::string& slave) {
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << slave << "\n")) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  modem_sim::SimOptions options;
  std::string error;
  if (!modem_sim::parseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::fprintf(stderr, "modem_sim: %s\n%s", error.c_str(), modem_sim::kUsage);
    return 2;
  }
  modem_sim::SessionScript script;
  if (!options.scriptFile.empty()) {
    std::string text;
    if (!readFile(options.scriptFile, text)) {
      std::fprintf(stderr, "modem_sim: cannot read %s\n", options.scriptFile.c_str());
      return 2;
    }
    script = modem_sim::parseScript(text);
    if (!script.error.empty()) {
      std::fprintf(stderr, "modem_sim: %s: %s\n", options.scriptFile.c_str(), script.error.c_str());
      return 2;
    }
  }
  int master = -1, slave = -1;
  char name[256] = {};
  termios raw{};
  cfmakeraw(&raw);
  if (::openpty(&master, &slave, name, &raw, nullptr) != 0) {
    std::perror("modem_sim: openpty");
    return 1;
  }
  ::fcntl(master, F_SETFD, FD_CLOEXEC);
  ::fcntl(master, F_SETFL, O_NONBLOCK);
  // The slave stays open here too, so the line is not hung up before the caller opens it
  // or between two of its calls; closing the master still hangs it up.
  ::fcntl(slave, F_SETFD, FD_CLOEXEC);
  if (!options.linkFile.empty() && !writeLinkFile(options.linkFile, name)) {
    std::fprintf(stderr, "modem_sim: cannot write %s\n", options.linkFile.c_str());
    return 1;
  }
  std::printf("%s\n", name);
  std::fflush(stdout);
  modem_sim::Modem modem(options, std::move(script), master);
  int status = modem.run();
  ::close(slave);
  return status;
}
