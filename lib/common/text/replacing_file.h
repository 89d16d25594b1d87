#pragma once
// A file that takes another's place only once it is published: written in the target's
// directory under no name (O_TMPFILE), then linked in and renamed over the target, so an
// unpublished file leaves the target as it was and nothing behind, even when the process is
// killed. Where the file system has no unnamed files a named temporary "TARGET.PID-N.tmp"
// stands in; those of processes that no longer run are removed at the next open. A target
// that is a symbolic link is replaced through it: the link stays, its target is replaced
// (a dangling link: its target is created). The new file keeps the old one's permissions.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile() { close(); }
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Opens the file that will replace target; 0, or the errno that stopped it (EISDIR or
  // EINVAL for a target that is no regular file, ELOOP for a loop of links). unnamed false
  // takes the named temporary even where the file system has unnamed files.
  int open(const std::string& target, bool unnamed = true);
  bool isOpen() const { return fd_ >= 0; }
  bool published() const { return published_; }
  // Whether the file is unnamed (and publishing needs a link to it).
  bool unnamed() const { return fd_ >= 0 && temporary_.empty() && !published_; }

  // Writes the bytes; 0, or the errno of the write that failed, with written telling how
  // many went.
  int write(std::string_view bytes, std::size_t& written);
  // Puts the file in the target's place (once; later calls do nothing); 0 or the errno,
  // kCannotLinkUnnamed when this kernel lets no unnamed file be linked in. What is written
  // afterwards goes on into the target.
  int publish();
  // Closes the whole file and only then puts it in the target's place, so that an error
  // the close reports still leaves the old file; 0 or the errno (kCannotLinkUnnamed as for
  // publish). The file is closed either way.
  int commit();
  // Closes; an unpublished file is dropped. 0, or the errno of the close.
  int close();

  static constexpr int kCannotLinkUnnamed = -1;

 private:
  int fd_ = -1;
  bool published_ = false;
  std::string target_;     // with symbolic links followed
  std::string temporary_;  // the named temporary; "" for an unnamed file
};

// The file a write of path replaces: path, or where its chain of symbolic links ends. False
// with error set when the chain cannot be followed (a loop, an unreadable link).
bool resolveLinks(const std::string& path, std::string& target, int& error);

// The name a temporary of process pid takes beside target at its first attempt.
std::string temporaryNameOf(const std::string& target, pid_t pid);

// Removes the temporaries beside target that processes left which no longer run.
void removeStaleTemporaries(const std::string& target);

}  // namespace common
