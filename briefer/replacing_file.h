#pragma once
// A file that takes another's place only once it is published: written in the target's
// directory under no name (O_TMPFILE), then linked in and renamed over the target, so an
// unpublished file leaves the target as it was and nothing behind, even when the process is
// killed. Where the file system has no unnamed files a named temporary "<target>.<pid>.tmp"
// stands in; those of processes that no longer run are removed at the next open. A target
// that is a symbolic link is replaced through it: the link stays, its target is replaced.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace briefer {

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile() { close(); }
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Opens the file that will replace target; 0, or the errno that stopped it (EISDIR or
  // EINVAL for a target that is no regular file). unnamed false takes the named temporary
  // even where the file system has unnamed files.
  int open(const std::string& target, bool unnamed = true);
  bool isOpen() const { return fd_ >= 0; }
  bool published() const { return published_; }

  // Writes the bytes; 0, or the errno of the write that failed, with written telling how
  // many went.
  int write(std::string_view bytes, std::size_t& written);
  // Puts the file in the target's place (once; later calls do nothing); 0 or the errno.
  // What is written afterwards goes on into the target.
  int publish();
  // Closes; an unpublished file is dropped. 0, or the errno of the close.
  int close();

 private:
  int fd_ = -1;
  bool published_ = false;
  std::string target_;     // with symbolic links followed
  std::string temporary_;  // the named temporary; "" for an unnamed file
};

// The path a chain of symbolic links from path ends at (relative links taken from the
// directory of the link); the last name of a dangling link; path itself for no link.
std::string followLinks(const std::string& path);

// The name a temporary of process pid takes beside target.
std::string temporaryNameOf(const std::string& target, pid_t pid);

// Removes the temporaries beside target that processes left which no longer run.
void removeStaleTemporaries(const std::string& target);

}  // namespace briefer
