#pragma once
// The build installed into a scratch prefix with `cmake --install`, as a pilot installs it.
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "tests/support/national_data.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace install_test {

namespace fs = std::filesystem;

// Installing or packaging the whole suite takes a while on a loaded machine.
inline constexpr int kInstallTimeoutMs = 300000;

class InstallPrefix {
 public:
  InstallPrefix() : dir_("navsuite-prefix-") {
    const ProgramRun run =
        runCommand(NAVSUITE_CMAKE, {"--install", NAVSUITE_BUILD_DIR, "--prefix", prefix().string()},
                   "", kInstallTimeoutMs);
    installed_ = run.status == 0;
    log_ = run.out + run.err;
  }
  bool installed() const { return installed_; }
  const std::string& log() const { return log_; }
  fs::path prefix() const { return dir_.path() / "usr"; }
  fs::path bin() const { return prefix() / "bin"; }
  fs::path data() const { return prefix() / "share" / "navsuite"; }
  fs::path doc() const { return prefix() / "share" / "doc" / "navsuite"; }

 private:
  TempDir dir_;
  bool installed_ = false;
  std::string log_;
};

// Every file under dir with its size and modification time, to tell whether anything was
// written there.
inline std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> snapshot(
    const fs::path& dir) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    files[entry.path().lexically_relative(dir).string()] = {
        entry.is_regular_file() ? entry.file_size() : 0, entry.last_write_time()};
  return files;
}

// Whether the national data has been built where the install takes it from.
inline bool nationalDataBuilt() { return fs::exists(nationalDataDir() / "apt.dat"); }

}  // namespace install_test
