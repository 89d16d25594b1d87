#include "tools/databuild/nasr_subscription.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

extern char** environ;

namespace databuild {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAirportFile = "APT_BASE.csv";
constexpr int kMaxZips = 16;  // the subscription holds a few; more is not one

std::string findAirportFolder(const fs::path& root) {
  std::error_code ec;
  if (fs::is_regular_file(root / kAirportFile, ec)) return root.string();
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename() == kAirportFile && it->is_regular_file(ec))
      return it->path().parent_path().string();
  return "";
}

std::vector<fs::path> zipsBelow(const fs::path& root) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end;
       !ec && it != end && out.size() < kMaxZips; it.increment(ec)) {
    std::string ext = it->path().extension().string();
    if ((ext == ".zip" || ext == ".ZIP") && it->is_regular_file(ec)) out.push_back(it->path());
  }
  return out;
}

// unzip -qq -o ZIP -d DIR, run from an argument vector.
bool unzipInto(const fs::path& zip, const fs::path& dir, std::string& error) {
  std::string zipText = zip.string(), dirText = dir.string();
  std::vector<char*> argv = {const_cast<char*>("unzip"),
                             const_cast<char*>("-qq"),
                             const_cast<char*>("-o"),
                             zipText.data(),
                             const_cast<char*>("-d"),
                             dirText.data(),
                             nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "unzip", nullptr, nullptr, argv.data(), environ) != 0) {
    error = "cannot run unzip to read " + zipText;
    return false;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  // 1 is unzip's warning (the files are there).
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
    error =
        "cannot unpack " + zipText + " (unzip status " + std::to_string(WEXITSTATUS(status)) + ")";
    return false;
  }
  return true;
}

}  // namespace

NasrSubscription::~NasrSubscription() {
  std::error_code ec;
  if (!tempDir_.empty()) fs::remove_all(tempDir_, ec);
}

bool NasrSubscription::open(const std::string& path, std::string& error) {
  std::error_code ec;
  fs::path root = path;
  std::vector<fs::path> zips;
  if (fs::is_directory(root, ec)) {
    csvDir_ = findAirportFolder(root);
    if (!csvDir_.empty()) return true;
    zips = zipsBelow(root);
  } else if (fs::is_regular_file(root, ec)) {
    zips = {root};
  } else {
    error = "no subscription at " + path;
    return false;
  }
  if (!zips.empty()) {
    std::string pattern = (fs::temp_directory_path(ec) / "databuild-nasr-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      error = "cannot create a temporary folder for " + path;
      return false;
    }
    tempDir_ = pattern;
    // The FAA's zip holds the CSV files in a zip of their own: two levels are unpacked.
    for (int level = 0; level < 2 && csvDir_.empty() && !zips.empty(); ++level) {
      for (std::size_t i = 0; i < zips.size(); ++i) {
        fs::path into =
            fs::path(tempDir_) / ("level" + std::to_string(level) + "-" + std::to_string(i));
        if (!unzipInto(zips[i], into, error)) return false;
      }
      csvDir_ = findAirportFolder(tempDir_);
      if (csvDir_.empty()) {
        zips.clear();
        for (std::size_t i = 0; i < kMaxZips; ++i) {
          fs::path unpacked =
              fs::path(tempDir_) / ("level" + std::to_string(level) + "-" + std::to_string(i));
          if (!fs::is_directory(unpacked, ec)) break;
          for (const fs::path& z : zipsBelow(unpacked)) zips.push_back(z);
        }
      }
    }
  }
  if (csvDir_.empty()) {
    error = std::string("no ") + kAirportFile + " in " + path;
    return false;
  }
  return true;
}

}  // namespace databuild
