// Stands in for a child program of the shell in tests: appends its argument vector to
// "<name>.args" in the working directory (one argument a line, then a line "--"), and ends
// with the status written in "<name>.status" (0 when there is none). <name> is the file
// name it was started from, so one copy serves as logcalc, hardlog, mapdeck...
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  std::error_code ec;
  std::string name = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
  if (name.empty()) name = "child";
  {
    std::ofstream out(name + ".args", std::ios::app);
    for (int i = 0; i < argc; ++i) out << argv[i] << '\n';
    out << "--\n";
  }
  int status = 0;
  std::ifstream in(name + ".status");
  if (in >> status) return status;
  return 0;
}
