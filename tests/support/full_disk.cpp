#include "tests/support/full_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kFillerName = ".filler";
// Room on the new file system beyond the files it starts with: the filler takes it back.
constexpr std::size_t kHeadroom = 1 << 20;

// A private mount namespace for this process, entered once; false where mounting is not
// allowed (or NAVSUITE_TEST_NO_MOUNT asks for the limit instead).
bool mayMount() {
  static const bool allowed = [] {
    if (std::getenv("NAVSUITE_TEST_NO_MOUNT") != nullptr) return false;
    return ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  }();
  return allowed;
}

struct SavedFile {
  std::string name;
  std::string bytes;
  fs::perms perms;
};

std::vector<SavedFile> regularFiles(const fs::path& dir, std::size_t& total) {
  std::vector<SavedFile> files;
  total = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    SavedFile file{entry.path().filename().string(),
                   std::string(std::istreambuf_iterator<char>(in), {}),
                   entry.status().permissions()};
    total += file.bytes.size();
    files.push_back(std::move(file));
  }
  return files;
}

bool writeZeros(int fd, std::size_t count) {
  static const char zeros[1 << 16] = {};
  while (count > 0) {
    ssize_t n = ::write(fd, zeros, count < sizeof zeros ? count : sizeof zeros);
    if (n <= 0) return false;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

FullDisk::FullDisk(const fs::path& dir) : dir_(dir) {
  if (mayMount()) {
    std::error_code error;
    inside_ = fs::equivalent(fs::current_path(), dir_, error);
    std::size_t total = 0;
    std::vector<SavedFile> files = regularFiles(dir_, total);
    const std::string options = "size=" + std::to_string(total + kHeadroom) + ",mode=0755";
    mounted_ = ::mount("navsuite-full-disk", dir_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                       options.c_str()) == 0;
    if (mounted_) {
      for (const SavedFile& file : files) {
        std::ofstream(dir_ / file.name, std::ios::binary) << file.bytes;
        fs::permissions(dir_ / file.name, file.perms, error);
      }
      if (inside_) fs::current_path(dir_, error);  // onto the new file system
      return;
    }
  }
  ::getrlimit(RLIMIT_FSIZE, &savedLimit_);
  savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // ignored stays ignored across exec
}

FullDisk::~FullDisk() {
  if (mounted_) {
    // Detached: a program still running in the directory keeps it until it ends.
    ::umount2(dir_.c_str(), MNT_DETACH);
    std::error_code error;
    if (inside_) fs::current_path(dir_, error);  // back to the directory as it was
    return;
  }
  ::setrlimit(RLIMIT_FSIZE, &savedLimit_);
  std::signal(SIGXFSZ, savedHandler_);
}

bool FullDisk::leaveRoom(std::size_t bytes, pid_t running) {
  if (mounted_) return fillTo(bytes);
  rlimit limit = savedLimit_;
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  if (limit.rlim_max != RLIM_INFINITY && limit.rlim_cur > limit.rlim_max) return false;
  return running != 0 ? ::prlimit(running, RLIMIT_FSIZE, &limit, nullptr) == 0
                      : ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool FullDisk::fillTo(std::size_t bytes) {
  struct statvfs vfs;
  if (::statvfs(dir_.c_str(), &vfs) != 0) return false;
  const std::size_t block = vfs.f_frsize;
  const std::size_t wanted = (bytes + block - 1) / block * block;
  const std::size_t free = static_cast<std::size_t>(vfs.f_bavail) * block;
  if (free < wanted && fillerSize_ < wanted - free) return false;
  const std::size_t size = fillerSize_ + free - wanted;
  const int fd =
      ::open((dir_ / kFillerName).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool filled = writeZeros(fd, size);
  ::close(fd);
  fillerSize_ = size;
  return filled && ::statvfs(dir_.c_str(), &vfs) == 0 &&
         static_cast<std::size_t>(vfs.f_bavail) * block == wanted;
}

std::set<std::string> FullDisk::names() const {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_))
    if (entry.path().filename() != kFillerName) names.insert(entry.path().filename().string());
  return names;
}
