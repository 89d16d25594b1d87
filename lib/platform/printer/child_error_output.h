#pragma once
// A printing program's standard error, read from a pipe while the program runs so that one
// that floods it never blocks on a full pipe nor grows this process: the first kKept bytes
// are kept (the first line is what the job's outcome quotes, and a program says what
// stopped it as it stops, before any repetition), the rest read and counted.
#include <cstddef>
#include <string>

#include "platform/printer/fd_output.h"

namespace platform::printer {

class ChildErrorOutput : public SideInput {
 public:
  static constexpr std::size_t kKept = 64 * 1024;

  ChildErrorOutput();
  ~ChildErrorOutput() override;
  ChildErrorOutput(const ChildErrorOutput&) = delete;
  ChildErrorOutput& operator=(const ChildErrorOutput&) = delete;

  bool ok() const { return readFd_ >= 0; }
  // The child's end, to be its descriptor 2; ours is closed once the child has it.
  int childEnd() const { return writeFd_; }
  void closeChildEnd();

  // The read end while it may still give bytes; -1 after the end.
  int fd() const override { return readFd_; }
  // Reads what is waiting, without blocking.
  void readWaiting() override;

  // What was kept, and, after more, a line saying how many bytes were not.
  std::string text() const;
  // Its first line, at most a screen row, control characters shown as "?".
  std::string firstLine() const;

 private:
  int readFd_ = -1;
  int writeFd_ = -1;
  std::string kept_;
  std::size_t dropped_ = 0;
};

}  // namespace platform::printer
