#pragma once
// Random-access reading of a data file, with every read bounded by what the file holds.
// The look-ups run on a ByteSource so that tests and fuzzers can feed them memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/text/input_file.h"

namespace aerodata {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::int64_t size() const = 0;
  // Copies up to n bytes from position pos; returns how many were copied (0 past the end).
  virtual std::size_t readAt(std::int64_t pos, void* out, std::size_t n) const = 0;

  // Reads exactly n bytes at pos; false when the file holds fewer (a short or missing
  // record is never handed out).
  bool readExact(std::int64_t pos, void* out, std::size_t n) const;
};

// A file opened read-only for the lifetime of the object. Anything but a regular file
// (a directory, a FIFO, a device) does not open: opening never blocks, and a file under a
// database's name is never taken for an empty one.
class FileSource : public ByteSource {
 public:
  explicit FileSource(const std::string& path);
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  const common::OpenFailure& failure() const { return failure_; }  // why it did not open
  int openError() const { return failure_.error; }                 // errno of a failed open
  std::int64_t size() const override { return size_; }
  std::size_t readAt(std::int64_t pos, void* out, std::size_t n) const override;

 private:
  int fd_ = -1;
  common::OpenFailure failure_;
  std::int64_t size_ = 0;
};

// Bytes held in memory (not copied: the caller keeps them alive).
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
  std::int64_t size() const override { return static_cast<std::int64_t>(bytes_.size()); }
  std::size_t readAt(std::int64_t pos, void* out, std::size_t n) const override;

 private:
  std::string_view bytes_;
};

// Reads text lines forward from a position. A line longer than maxLength keeps its first
// maxLength bytes and the rest of it is skipped, so no line can grow a buffer without bound.
class LineCursor {
 public:
  LineCursor(const ByteSource& source, std::int64_t start, std::size_t maxLength);
  // The next line without its LF (a CR before it is kept); false at the end of the file.
  bool next(std::string& line);

 private:
  bool fill();
  const ByteSource& source_;
  std::int64_t pos_;
  std::size_t maxLength_;
  char buffer_[4096];
  std::size_t have_ = 0, used_ = 0;
};

}  // namespace aerodata
