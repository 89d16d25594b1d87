// The child the process-start tests run. What it does is chosen by its first argument:
//   exit N      ends with status N
//   args        writes its argument vector, one NUL-terminated word each, to child-argv
//   term        raises SIGTERM (the test checks the signal reaches it in its default state)
//   draw TEXT   writes TEXT into the first row of the display it finds, then ends
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/display/display.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::string_view mode = argv[1];
  if (mode == "exit" && argc == 3) return std::atoi(argv[2]);
  if (mode == "args") {
    FILE* f = std::fopen("child-argv", "wb");
    if (f == nullptr) return 3;
    for (int i = 0; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, f);
    std::fclose(f);
    return 0;
  }
  if (mode == "term") {
    raise(SIGTERM);
    return 4;  // reached only when SIGTERM was ignored or blocked
  }
  if (mode == "draw" && argc == 3) {
    platform::Cell* cells = platform::cells();
    for (size_t i = 0; argv[2][i] != '\0' && i < size_t(platform::kCols); ++i)
      cells[i] = {uint8_t(argv[2][i]), 0x1e};
    platform::setCursor(0, 0);
    return 0;
  }
  return 2;
}
