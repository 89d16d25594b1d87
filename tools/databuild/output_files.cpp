#include "tools/databuild/output_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <thread>
#include <vector>

#include "tools/databuild/directory_exchange.h"

namespace databuild {

namespace fs = std::filesystem;

namespace {

bool writeWhole(const fs::path& path, const std::string& content, std::string& error) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = "cannot create " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  const bool written = left == 0 && fsync(fd) == 0;
  const int writeErrno = errno;
  if (close(fd) != 0 || !written) {
    error = "cannot write " + path.string() + ": " + std::strerror(written ? errno : writeErrno);
    return false;
  }
  return true;
}

// Test hook: NAVSUITE_DATABUILD_TEST_PAUSE_BEFORE_EXCHANGE and ..._AFTER_EXCHANGE hold a
// number of seconds the builder waits there, so a test can kill it at that point.
void pauseForTest(const char* variable) {
  if (const char* seconds = std::getenv(variable))
    std::this_thread::sleep_for(std::chrono::duration<double>(std::atof(seconds)));
}

// The names that belong to the set: its files, those it has none of this time, and what an
// older builder left under a temporary name.
std::set<std::string> namesOfTheSet(const OutputFiles& out) {
  std::set<std::string> names(out.absent.begin(), out.absent.end());
  for (const auto& [name, content] : out.files) {
    names.insert(name);
    names.insert(name + ".part");
  }
  return names;
}

// Links (or, where the file system will not, copies) into built every entry of dir that is
// not the set's, so the exchange keeps them.
bool carryOverOthers(const fs::path& dir, const fs::path& built,
                     const std::set<std::string>& setNames, std::string& error) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const fs::path name = entry.path().filename();
    if (setNames.count(name.string())) continue;
    const auto options = fs::copy_options::recursive | fs::copy_options::copy_symlinks;
    std::error_code linkError;
    fs::copy(entry.path(), built / name, options | fs::copy_options::create_hard_links, linkError);
    if (!linkError) continue;
    fs::remove_all(built / name, linkError);
    fs::copy(entry.path(), built / name, options, ec);
    if (ec) {
      error = "cannot keep " + entry.path().string() + ": " + ec.message();
      return false;
    }
  }
  if (ec) error = "cannot read " + dir.string() + ": " + ec.message();
  return !ec;
}

// After the exchange, moves over what was made or replaced in dir since it was carried over;
// a directory already carried over stays as its links keep it.
void moveOverLateOthers(const fs::path& old, const fs::path& dir,
                        const std::set<std::string>& setNames) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(old, ec)) {
    const fs::path name = entry.path().filename();
    if (setNames.count(name.string())) continue;
    std::error_code ignored;
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored) &&
        fs::exists(dir / name, ignored))
      continue;
    fs::rename(entry.path(), dir / name, ignored);
  }
}

// The directory the set goes to, as an absolute path without a trailing separator; a
// symbolic link stands for the directory it names, and the link stays.
bool resolveOutputDirectory(const std::string& dir, fs::path& resolved, std::string& error) {
  std::error_code ec;
  resolved = fs::absolute(dir, ec).lexically_normal();
  if (!ec && resolved.filename().empty()) resolved = resolved.parent_path();
  std::error_code absent;  // a directory not there yet is made by the exchange
  if (!ec && fs::is_symlink(fs::symlink_status(resolved, absent)))
    resolved = fs::canonical(resolved, ec);
  if (!ec) fs::create_directories(resolved.parent_path(), ec);
  const fs::file_type type = fs::status(resolved, absent).type();
  if (!ec && type != fs::file_type::not_found && type != fs::file_type::directory)
    ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) error = "cannot create " + dir + ": " + ec.message();
  return !ec;
}

// A directory in a file's place is something other than the set: refuse to replace it.
bool setHasNoDirectoryInTheWay(const OutputFiles& out, const fs::path& dir, std::string& error) {
  std::error_code ec;
  for (const auto& [name, content] : out.files)
    if (fs::is_directory(fs::symlink_status(dir / name, ec))) {
      error = "cannot replace " + (dir / name).string() + ": it is a directory";
      return false;
    }
  return true;
}

// The set's files into built, a few at a time on threads of their own: a national set is
// hundreds of megabytes. The error is the first file's in the set's order that failed.
bool writeSetFiles(const OutputFiles& out, const fs::path& built, std::string& error) {
  std::vector<std::string> errors(out.files.size());
  std::atomic<std::size_t> nextFile{0};
  auto writeFiles = [&] {
    for (std::size_t i = nextFile++; i < out.files.size(); i = nextFile++)
      writeWhole(built / out.files[i].first, out.files[i].second, errors[i]);
  };
  std::vector<std::thread> writers;
  for (int w = 1; w < 4; ++w) writers.emplace_back(writeFiles);
  writeFiles();
  for (std::thread& t : writers) t.join();
  for (std::string& e : errors)
    if (!e.empty()) {
      error = std::move(e);
      return false;
    }
  return true;
}

// Makes the build directory with dir's permissions, the set's files and the others of dir.
bool fillBuildDirectory(const OutputFiles& out, const fs::path& dir, const fs::path& built,
                        const std::set<std::string>& setNames, std::string& error) {
  std::error_code ec;
  fs::create_directory(built, ec);
  if (ec) {
    error = "cannot create " + built.string() + ": " + ec.message();
    return false;
  }
  struct stat old;
  const bool replacing = stat(dir.c_str(), &old) == 0;
  if (replacing) {
    chmod(built.c_str(), old.st_mode & 07777);
    if (chown(built.c_str(), old.st_uid, old.st_gid) != 0) {
      // Only the owner or root may give it away; the builder's own is as good then.
    }
  }
  if (!writeSetFiles(out, built, error)) return false;
  if (replacing && !carryOverOthers(dir, built, setNames, error)) return false;
  return syncToDisk(built, error);
}

}  // namespace

bool writeOutputFiles(const OutputFiles& out, const std::string& outDir, std::string& error) {
  fs::path dir;
  if (!resolveOutputDirectory(outDir, dir, error) || !setHasNoDirectoryInTheWay(out, dir, error))
    return false;
  removeStaleBuildDirectories(dir);
  const fs::path built = buildDirectoryFor(dir, getpid());
  std::error_code ignored;
  fs::remove_all(built, ignored);
  const std::set<std::string> setNames = namesOfTheSet(out);
  if (!fillBuildDirectory(out, dir, built, setNames, error)) {
    fs::remove_all(built, ignored);
    return false;
  }
  pauseForTest("NAVSUITE_DATABUILD_TEST_PAUSE_BEFORE_EXCHANGE");
  if (!exchangeDirectories(built, dir, error)) {
    fs::remove_all(built, ignored);
    return false;
  }
  std::string unflushed;
  syncToDisk(dir.parent_path(), unflushed);  // the exchange itself; the set is in place anyway
  pauseForTest("NAVSUITE_DATABUILD_TEST_PAUSE_AFTER_EXCHANGE");
  moveOverLateOthers(built, dir, setNames);
  fs::remove_all(built, ignored);
  return true;
}

}  // namespace databuild
