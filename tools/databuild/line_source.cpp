#include "tools/databuild/line_source.h"

#include <zlib.h>

#include <cstring>

namespace databuild {

namespace {
constexpr std::size_t kBlock = 1 << 20;
}

LineSource::LineSource(const std::string& path)
    : path_(path), buffer_(new char[kBlock]), capacity_(kBlock) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (f == nullptr) {
    error_ = "cannot open " + path + ": " + std::strerror(errno);
    return;
  }
  gzbuffer(f, 256 * 1024);
  file_ = f;
}

LineSource::~LineSource() {
  if (file_ != nullptr) gzclose(static_cast<gzFile>(file_));
}

// Moves the unread bytes to the front and reads more after them.
bool LineSource::fill() {
  if (eof_ || file_ == nullptr) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == capacity_) return false;
  int got = gzread(static_cast<gzFile>(file_), buffer_.get() + end_,
                   static_cast<unsigned>(capacity_ - end_));
  if (got < 0) {
    int code = 0;
    const char* text = gzerror(static_cast<gzFile>(file_), &code);
    error_ = "cannot read " + path_ + ": " + (text ? text : "read error");
    eof_ = true;
    return false;
  }
  if (got == 0) {
    int code = 0;
    const char* text = gzerror(static_cast<gzFile>(file_), &code);
    if (code != Z_OK) error_ = "cannot read " + path_ + ": " + (text ? text : "read error");
    eof_ = true;
    return false;
  }
  end_ += static_cast<std::size_t>(got);
  return true;
}

bool LineSource::next(std::string_view& line) {
  if (file_ == nullptr) return false;
  for (;;) {
    const char* start = buffer_.get() + begin_;
    const void* nl = std::memchr(start, '\n', end_ - begin_);
    if (nl != nullptr) {
      std::size_t length = static_cast<const char*>(nl) - start;
      begin_ += length + 1;
      if (length > 0 && start[length - 1] == '\r') --length;
      if (length > kMaxLine) length = kMaxLine;
      line = std::string_view(start, length);
      return true;
    }
    if (end_ - begin_ > kMaxLine) {
      // An overlong line: keep its first kMaxLine bytes, drop everything up to its end.
      longLine_.assign(start, kMaxLine);
      begin_ = end_ = 0;
      for (;;) {
        if (!fill()) break;
        const void* cut = std::memchr(buffer_.get(), '\n', end_);
        if (cut != nullptr) {
          begin_ = static_cast<const char*>(cut) - buffer_.get() + 1;
          break;
        }
        begin_ = end_ = 0;
      }
      line = longLine_;
      return true;
    }
    if (!fill()) {
      if (end_ == begin_) return false;
      // The last line has no line end (fill may have moved it to the front).
      start = buffer_.get() + begin_;
      std::size_t length = end_ - begin_;
      if (start[length - 1] == '\r') --length;
      longLine_.assign(start, length < kMaxLine ? length : kMaxLine);
      begin_ = end_;
      line = longLine_;
      return true;
    }
  }
}

}  // namespace databuild
