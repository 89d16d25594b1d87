#pragma once
// Reads the lines of a source file, gzip-compressed or plain (zlib reads both), in large
// blocks. Lines are bounded: a line longer than kMaxLine is cut there and the rest of it
// skipped, so no source content can make a line grow without limit.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace databuild {

class LineSource {
 public:
  static constexpr std::size_t kMaxLine = 4096;

  explicit LineSource(const std::string& path);
  ~LineSource();
  LineSource(const LineSource&) = delete;
  LineSource& operator=(const LineSource&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  // The next line without its line end (LF or CR LF); false at the end or on a read error.
  bool next(std::string_view& line);
  // Empty after a clean end of file; otherwise what went wrong.
  const std::string& error() const { return error_; }

 private:
  bool fill();

  void* file_ = nullptr;  // gzFile
  std::string path_;
  std::unique_ptr<char[]> buffer_;  // not zeroed: only what gzread fills is read
  std::size_t capacity_ = 0;
  std::size_t begin_ = 0, end_ = 0;
  bool eof_ = false;
  std::string error_;
  std::string longLine_;
};

}  // namespace databuild
