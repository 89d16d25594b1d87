#include "tools/databuild/directory_exchange.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace databuild {

namespace fs = std::filesystem;

namespace {

std::string buildPrefix(const fs::path& dir) { return "." + dir.filename().string() + ".build-"; }

bool processIsGone(long pid) { return pid > 0 && kill(pid, 0) != 0 && errno == ESRCH; }

// Without the exchange, two renames: dir is missing for a moment, but never mixed.
bool exchangeByRenames(const fs::path& built, const fs::path& dir, std::string& error) {
  const fs::path aside = built.string() + ".old";
  if (std::rename(dir.c_str(), aside.c_str()) != 0) {
    error = "cannot rename " + dir.string() + ": " + std::strerror(errno);
    return false;
  }
  if (std::rename(built.c_str(), dir.c_str()) != 0) {
    error = "cannot rename " + built.string() + ": " + std::strerror(errno);
    std::rename(aside.c_str(), dir.c_str());
    return false;
  }
  std::rename(aside.c_str(), built.c_str());
  return true;
}

}  // namespace

fs::path buildDirectoryFor(const fs::path& dir, long pid) {
  return dir.parent_path() / (buildPrefix(dir) + std::to_string(pid));
}

void removeStaleBuildDirectories(const fs::path& dir) {
  const std::string prefix = buildPrefix(dir);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // The builder's process id, and ".old" after it while the renames put a set aside.
    char* end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    if (end == name.c_str() + prefix.size() || (*end != '\0' && std::strcmp(end, ".old") != 0))
      continue;
    std::error_code ignored;
    if (processIsGone(pid)) fs::remove_all(entry.path(), ignored);
  }
}

bool exchangeDirectories(const fs::path& built, const fs::path& dir, std::string& error) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(dir, ec))) {
    if (std::rename(built.c_str(), dir.c_str()) == 0) return true;
    error = "cannot rename " + built.string() + ": " + std::strerror(errno);
    return false;
  }
  if (renameat2(AT_FDCWD, built.c_str(), AT_FDCWD, dir.c_str(), RENAME_EXCHANGE) == 0) return true;
  // A kernel or file system without the exchange refuses it so.
  if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)
    return exchangeByRenames(built, dir, error);
  error =
      "cannot exchange " + built.string() + " with " + dir.string() + ": " + std::strerror(errno);
  return false;
}

bool syncToDisk(const fs::path& path, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || fsync(fd) != 0) {
    error = "cannot flush " + path.string() + " to the disk: " + std::strerror(errno);
    if (fd >= 0) close(fd);
    return false;
  }
  close(fd);
  return true;
}

}  // namespace databuild
