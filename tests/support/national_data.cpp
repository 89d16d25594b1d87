#include "tests/support/national_data.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

const char* namedDir() { return std::getenv("NAVSUITE_NATIONAL_DATA"); }

// GTEST_SKIP and FAIL return from the function they are in: each has one of its own.
void skipNotBuilt() {
  GTEST_SKIP() << "the national data is not built here (NAVSUITE_NATIONAL=OFF)";
}

void failMissing(const char* file) {
  FAIL() << "no national " << file << " in " << nationalDataDir() << ": bash scripts/build-data.sh "
         << nationalDataDir().string()
         << " builds it (configure with -DNAVSUITE_NATIONAL=OFF where it cannot be built)";
}

// Work files ("origdest.$$$") that a run by hand left beside the data are no part of it.
bool isDataFile(const fs::directory_entry& entry) {
  return entry.is_regular_file() && entry.path().filename().string().find('$') == std::string::npos;
}

}  // namespace

fs::path nationalDataDir() {
  if (const char* dir = namedDir()) return dir;
  return NAVSUITE_NATIONAL_DIR;
}

bool requireNationalData(std::initializer_list<const char*> files) {
  // A directory named for the run must hold the data whatever the build says.
  if (!namedDir() && !NAVSUITE_NATIONAL) {
    skipNotBuilt();
    return false;
  }
  for (const char* file : files)
    if (!fs::exists(nationalDataDir() / file)) {
      failMissing(file);
      return false;
    }
  return true;
}

void linkNationalData(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(nationalDataDir()))
    if (isDataFile(entry)) fs::create_symlink(entry.path(), dir / entry.path().filename());
}

void copyNationalData(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(nationalDataDir()))
    if (isDataFile(entry)) fs::copy_file(entry.path(), dir / entry.path().filename());
}
