#include "platform/printer/file_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::printer {

FileTarget::~FileTarget() { close(); }

void FileTarget::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool FileTarget::canTake() {
  if (fd_ >= 0) return true;
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
               0644);
  return takes(fd_ >= 0, fd_ >= 0 ? "" : "file " + path_ + ": " + std::strerror(errno));
}

Delivery FileTarget::send(std::string_view job) {
  if (!canTake()) return {false, "", refusal()};
  // A job that fails part-way is taken back off a regular file, so that the file keeps
  // what it held and the next job starts where this one would have.
  struct stat before {};
  const bool regular = ::fstat(fd_, &before) == 0 && S_ISREG(before.st_mode);
  std::string error = writeAllWithin(fd_, job, limits_.stalled);
  if (!error.empty() && regular) (void)::ftruncate(fd_, before.st_size);
  // Some file systems report a failed write only when the file is closed.
  if (::close(fd_) != 0 && error.empty()) {
    error = "not written";
    if (regular) (void)::truncate(path_.c_str(), before.st_size);
  }
  fd_ = -1;
  if (!error.empty()) return {false, "", path_ + ": " + error};
  return {true, "Appended to " + path_, ""};
}

std::string FileTarget::jobsSince(std::time_t since) const {
  struct stat st;
  if (::stat(path_.c_str(), &st) != 0 || st.st_mtime < since) return "";
  return "Appended to " + path_;
}

}  // namespace platform::printer
