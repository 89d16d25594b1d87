#include "tools/databuild/nasr_subscription.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "tools/databuild/zip_unpack.h"

namespace databuild {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAirportFile = "APT_BASE.csv";
constexpr int kMaxZips = 16;  // the subscription holds a few; more is not one

// SIGTERM and SIGINT while the temporary folder exists. While unpacking, the signal is kept
// for the unpacking to stop on; after it the handler removes the folder's files itself
// (unlink and rmdir are safe in a handler) from the list made once unpacking ended.
volatile std::sig_atomic_t gSignal = 0;
volatile std::sig_atomic_t gUnpacked = 0;
std::vector<std::string> gTempPaths;  // files before their folders; not changed once unpacked
struct sigaction gPreviousTerm, gPreviousInt;

void onSignal(int sig) {
  if (!gUnpacked) {
    gSignal = sig;
    return;
  }
  for (const std::string& p : gTempPaths)
    if (::unlink(p.c_str()) != 0) ::rmdir(p.c_str());
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void catchSignals() {
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  // A signal ignored when the build started (SIGINT in a shell's background job) stays so.
  for (auto [sig, previous] :
       {std::pair{SIGTERM, &gPreviousTerm}, std::pair{SIGINT, &gPreviousInt}})
    if (sigaction(sig, &action, previous) == 0 && previous->sa_handler == SIG_IGN)
      sigaction(sig, previous, nullptr);
}

void restoreSignals() {
  sigaction(SIGTERM, &gPreviousTerm, nullptr);
  sigaction(SIGINT, &gPreviousInt, nullptr);
}

// Every path below root, each before the folder that holds it, then root.
std::vector<std::string> pathsBelow(const fs::path& root) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
    out.push_back(it->path().string());
  std::reverse(out.begin(), out.end());  // what a folder holds comes before it
  out.push_back(root.string());
  return out;
}

// A file named APT_BASE.csv, or anything else so named (the reader names what it is).
std::string findAirportFolder(const fs::path& root) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(root / kAirportFile, ec))) return root.string();
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename() == kAirportFile && !it->is_directory(ec))
      return it->path().parent_path().string();
  return "";
}

// One of the FAA's per-group zips of the groups the build reads ("19_Feb_2026_FRQ_CSV.zip").
bool groupZipName(const std::string& name) {
  for (const char* group : {"_APT_CSV.", "_FRQ_CSV.", "_NAV_CSV.", "_FIX_CSV.", "_AWY_CSV."})
    if (name.find(group) != std::string::npos) return true;
  return false;
}

// The zips below root: the per-group zips of the groups read when there are any (the FAA offers
// a zip for each of its groups, a folder of them may hold them all), else every zip.
std::vector<fs::path> zipsBelow(const fs::path& root) {
  std::vector<fs::path> groups, others;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end;
       !ec && it != end && groups.size() < kMaxZips; it.increment(ec)) {
    std::string ext = it->path().extension().string();
    if ((ext != ".zip" && ext != ".ZIP") || !it->is_regular_file(ec)) continue;
    if (groupZipName(it->path().filename().string()))
      groups.push_back(it->path());
    else if (others.size() < kMaxZips)
      others.push_back(it->path());
  }
  return groups.empty() ? others : groups;
}

// Moves the CSV files unpacked in folders below root into root, the first of a name kept:
// the per-group zips may each hold their files in a folder of their own.
void gatherCsvFiles(const fs::path& root) {
  std::vector<fs::path> below;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    std::string ext = it->path().extension().string();
    if (it.depth() > 0 && (ext == ".csv" || ext == ".CSV") && it->is_regular_file(ec))
      below.push_back(it->path());
  }
  for (const fs::path& file : below) {
    const fs::path to = root / file.filename();
    if (!fs::exists(fs::symlink_status(to, ec))) fs::rename(file, to, ec);
  }
}

}  // namespace

NasrSubscription::~NasrSubscription() { removeTempDir(); }

void NasrSubscription::removeTempDir() {
  if (tempDir_.empty()) return;
  restoreSignals();
  std::error_code ec;
  fs::remove_all(tempDir_, ec);
  tempDir_.clear();
  gTempPaths.clear();
  gUnpacked = 0;
}

void NasrSubscription::nameTheZip(std::string& error) const {
  if (tempDir_.empty()) return;
  for (const std::string& dir : {csvDir_, tempDir_}) {
    if (dir.empty()) continue;
    for (std::size_t at; (at = error.find(dir)) != std::string::npos;)
      error.replace(at, dir.size(), path_);
  }
}

bool NasrSubscription::open(const std::string& path, std::string& error) {
  std::error_code ec;
  path_ = path;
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
    gSignal = 0;
    gUnpacked = 0;
    catchSignals();
    if (mkdtemp(pattern.data()) == nullptr) {
      restoreSignals();
      error = "cannot create a temporary folder for " + path;
      return false;
    }
    tempDir_ = pattern;
    const UnpackLimits limits;
    std::uint64_t written = 0;
    // The FAA's zip holds the CSV files in a zip of their own: two levels are unpacked. The
    // zips of a level unpack into one folder, so the FAA's per-group zips make one too.
    const fs::path first = fs::path(tempDir_) / "level0";
    for (int level = 0; level < 2 && csvDir_.empty() && !zips.empty(); ++level) {
      const fs::path into = fs::path(tempDir_) / ("level" + std::to_string(level));
      for (const fs::path& zip : zips) {
        // A zip inside the zip is named by its place there.
        const std::string shownAs =
            level == 0 ? zip.string() : path + ": " + zip.lexically_relative(first).string();
        if (!unpackZip(zip.string(), shownAs, into.string(), limits, written, gSignal, error)) {
          const int sig = gSignal;
          removeTempDir();
          if (sig != 0) {
            error = "unpacking " + path + " was interrupted";
            std::raise(sig);  // as it would have been handled, commonly the end of the build
          }
          return false;
        }
      }
      gatherCsvFiles(into);
      csvDir_ = findAirportFolder(into);
      if (csvDir_.empty()) zips = zipsBelow(into);
    }
    gTempPaths = pathsBelow(tempDir_);
    std::atomic_signal_fence(std::memory_order_seq_cst);  // the list is whole for the handler
    gUnpacked = 1;
    if (gSignal != 0) onSignal(gSignal);  // one that came as the last member ended
  }
  if (csvDir_.empty()) {
    error = std::string("no ") + kAirportFile + " in " + path;
    return false;
  }
  return true;
}

}  // namespace databuild
