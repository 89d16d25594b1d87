#pragma once
// Files as the suite opens them: a C stream that closes itself, and replacing a file whole.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "common/text/replacing_file.h"

namespace common {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
// An open C stream, closed when it goes out of scope.
using File = std::unique_ptr<std::FILE, FileCloser>;

struct WriteResult {
  int error = 0;  // errno of the step that failed; 0 when the file was written
  explicit operator bool() const { return error == 0; }
};

// Replaces the file at path by content. The bytes go to a temporary file in the same
// directory that is then renamed over the target, so a reader finds either the old file or
// the whole new one. On any failure the temporary is removed and the old file stays as it
// was. A target that exists but is no regular file (a directory, a device) is refused.
//
// A path that is a symbolic link is written through it: the new file replaces the file the
// link names, beside it, and the link stays (a dangling link: its target is created). The
// temporary is unnamed until it is complete (O_TMPFILE), so a writer killed half-way leaves
// nothing; where the file system has no unnamed files it is a named "PATH.PID-N.tmp", and
// those of writers that no longer run are removed at the next write of the same file.
WriteResult writeWholeFile(const std::string& path, std::string_view content);

// The same, or path itself when the chain cannot be followed.
std::string writtenFile(const std::string& path);

// For tests: writes behave as on a file system without unnamed temporary files.
void useNamedTemporariesOnly(bool named);

// What a program says when writeWholeFile failed for a file: a full disk or an I/O error
// is a write failure, whichever step it hit.
std::string unableToWrite(const std::string& file);

}  // namespace common
