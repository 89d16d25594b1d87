#pragma once
// The one source of temporary directories for the tests: a fresh directory that a test
// works inside (the suite reads and writes its files in the current directory), or one it
// only holds by its path; either leaves nothing behind.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A new empty directory under the system's temporary directory, named by prefix and six
// random characters; empty when none could be made. The caller removes it.
inline std::filesystem::path makeTempDirectory(const std::string& prefix = "navsuite-") {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// A fresh directory held by its path (the current directory stays), removed with all it
// holds at the end of its scope unless kept.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "navsuite-") : path_(makeTempDirectory(prefix)) {}
  ~TempDir() {
    if (kept_ || path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Leaves the directory in place, to be looked at after a failure.
  void keep() { kept_ = true; }

 private:
  std::filesystem::path path_;
  bool kept_ = false;
};

// A fresh working directory for one test: entered on construction, left and removed at the
// end of its scope.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& prefix = "navsuite-")
      : dir_(prefix), previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.path());
  }
  ~ScratchDir() { std::filesystem::current_path(previous_); }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return dir_.path(); }

  static void write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool exists(const std::string& name) { return std::filesystem::exists(name); }

 private:
  TempDir dir_;
  std::filesystem::path previous_;
};
