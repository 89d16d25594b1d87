#include "aerodata/byte_source.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace aerodata {

bool ByteSource::readExact(std::int64_t pos, void* out, std::size_t n) const {
  if (pos < 0 || pos >= size() || size() - pos < static_cast<std::int64_t>(n)) return false;
  return readAt(pos, out, n) == n;
}

FileSource::FileSource(const std::string& path) {
  fd_ = common::openRegularFile(path, failure_);
  struct stat st {};
  if (fd_ >= 0 && ::fstat(fd_, &st) == 0) size_ = st.st_size;
}

FileSource::~FileSource() {
  if (fd_ >= 0) ::close(fd_);
}

std::size_t FileSource::readAt(std::int64_t pos, void* out, std::size_t n) const {
  if (fd_ < 0 || pos < 0 || pos >= size_) return 0;
  n = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(n), size_ - pos));
  std::size_t done = 0;
  while (done < n) {
    ssize_t got = ::pread(fd_, static_cast<char*>(out) + done, n - done, pos + done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::size_t MemorySource::readAt(std::int64_t pos, void* out, std::size_t n) const {
  if (pos < 0 || pos >= size()) return 0;
  n = std::min(n, bytes_.size() - static_cast<std::size_t>(pos));
  std::memcpy(out, bytes_.data() + pos, n);
  return n;
}

LineCursor::LineCursor(const ByteSource& source, std::int64_t start, std::size_t maxLength)
    : source_(source), pos_(start < 0 ? source.size() : start), maxLength_(maxLength) {}

bool LineCursor::fill() {
  have_ = source_.readAt(pos_, buffer_, sizeof buffer_);
  used_ = 0;
  pos_ += static_cast<std::int64_t>(have_);
  return have_ > 0;
}

bool LineCursor::next(std::string& line) {
  line.clear();
  bool any = false;
  for (;;) {
    if (used_ == have_ && !fill()) return any;
    any = true;
    const char* begin = buffer_ + used_;
    const char* end = buffer_ + have_;
    const char* lf = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
    const char* stop = lf ? lf : end;
    std::size_t room = maxLength_ - std::min(maxLength_, line.size());
    line.append(begin, std::min<std::size_t>(room, stop - begin));
    used_ = static_cast<std::size_t>(stop - buffer_);
    if (lf) {
      ++used_;
      return true;
    }
  }
}

}  // namespace aerodata
