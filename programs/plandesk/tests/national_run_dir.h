#pragma once
// The national data for the shell's end-to-end tests and a working directory that holds it
// with the screen images.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/national_data.h"
#include "tests/support/scratch_dir.h"

namespace national {

namespace fs = std::filesystem;

// A working directory with the national databases and the screen images.
class RunDir {
 public:
  RunDir() : dir_("plandesk-national-") {
    for (const auto& entry : fs::directory_iterator(nationalDataDir()))
      if (entry.is_regular_file() && entry.path().extension() != ".scd" &&
          entry.path().filename().string().find('$') == std::string::npos)
        fs::copy_file(entry.path(), path() / entry.path().filename());
    for (const char* image : {"amfl.scd", "afd.scd", "afpi.scd", "legtune.scd"})
      fs::copy_file(fs::path(NAVSUITE_SCREENS_DIR) / image, path() / image);
  }
  const fs::path& path() const { return dir_.path(); }
  std::vector<fs::path> files() const {
    std::vector<fs::path> all;
    for (const auto& entry : fs::directory_iterator(path())) all.push_back(entry.path());
    return all;
  }

 private:
  TempDir dir_;
};

class National : public ::testing::Test {
 protected:
  void SetUp() override { requireNationalData({"apt.dat"}); }
};

}  // namespace national
