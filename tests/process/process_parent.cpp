// A shell in miniature for the end-to-end test of the process start: draws a line, runs
// the child with the command line it is given, shows the result and waits for a key.
#include <cstdio>
#include <string>

#include "platform/base/process.h"
#include "platform/display/display.h"
#include "platform/display/terminfo/terminfo.h"

namespace {
void write(int row, const std::string& text) {
  platform::Cell* cells = platform::cells();
  for (size_t i = 0; i < text.size() && i < size_t(platform::kCols); ++i)
    cells[row * platform::kCols + int(i)] = {uint8_t(text[i]), 0x07};
}
}  // namespace

int main(int argc, char** argv) {
  platform::useTerminfo();
  if (argc != 2) return 2;
  write(2, "PARENT BEFORE");
  platform::ChildResult r = platform::runCommandLine(argv[1]);
  char line[64];
  std::snprintf(line, sizeof line, "PARENT AFTER kind=%d status=%d", int(r.kind), r.status);
  write(3, line);
  platform::setCursor(4, 0);
  platform::readKeyWord();
  return r.kind == platform::ChildResult::Exited ? r.status : 100;
}
