#include "tests/support/national_data.h"

#include <cstdlib>

namespace fs = std::filesystem;

fs::path nationalDataDir() {
  if (const char* dir = std::getenv("NAVSUITE_NATIONAL_DATA")) return dir;
  return NAVSUITE_RUN_DIR;
}

void linkNationalData(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(nationalDataDir()))
    if (entry.is_regular_file()) fs::create_symlink(entry.path(), dir / entry.path().filename());
}
