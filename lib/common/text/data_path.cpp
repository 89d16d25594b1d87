#include "common/text/data_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

// Where the install puts the data, from where it puts the programs (set by the build).
#ifndef NAVSUITE_DATA_FROM_BIN
#define NAVSUITE_DATA_FROM_BIN "../share/navsuite"
#endif

namespace common {
namespace {

bool exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// A name in the working directory counts even as a dangling link, so its open fails and is
// reported instead of another directory's file being read in its place.
bool present(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

std::string parentOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string installedDataDirectory() {
  std::string exe(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= exe.size()) return {};
  exe.resize(static_cast<std::size_t>(n));
  return (std::filesystem::path(parentOf(exe)) / NAVSUITE_DATA_FROM_BIN)
      .lexically_normal()
      .string();
}

std::string dataDirectoryProblem() {
  const char* env = std::getenv(kDataDirectoryVariable);
  if (env == nullptr || *env == '\0') return {};
  struct stat st;
  int error = 0;
  if (::stat(env, &st) != 0)
    error = errno;
  else if (!S_ISDIR(st.st_mode))
    error = ENOTDIR;
  else if (::access(env, R_OK | X_OK) != 0)
    error = errno;
  if (error == 0) return {};
  return std::string(kDataDirectoryVariable) + " " + env + ": " + std::strerror(error);
}

std::vector<std::string> dataDirectories() {
  std::vector<std::string> dirs;
  if (const char* env = std::getenv(kDataDirectoryVariable); env != nullptr && *env != '\0')
    dirs.emplace_back(env);
  if (std::string installed = installedDataDirectory(); !installed.empty() && exists(installed))
    dirs.push_back(std::move(installed));
  return dirs;
}

std::string dataFilePath(std::string_view name) {
  std::string local(name);
  if (local.empty() || present(local) || local.front() == '/') return local;
  for (const std::string& dir : dataDirectories()) {
    std::string candidate = dir + "/" + local;
    if (exists(candidate)) return candidate;
  }
  return local;
}

}  // namespace common
