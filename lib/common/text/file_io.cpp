#include "common/text/file_io.h"

#include "common/text/replacing_file.h"

namespace common {

namespace {

bool namedTemporariesOnly = false;

// One attempt through the file; unnamed false takes a named temporary.
int writeThrough(const std::string& path, std::string_view content, bool unnamed) {
  ReplacingFile file;
  if (int error = file.open(path, unnamed)) return error;
  std::size_t written = 0;
  if (int error = file.write(content, written)) return error;  // dropped as file closes
  return file.commit();
}

}  // namespace

std::string writtenFile(const std::string& path) {
  std::string target;
  int error = 0;
  return resolveLinks(path, target, error) ? target : path;
}

WriteResult writeWholeFile(const std::string& path, std::string_view content) {
  int error = writeThrough(path, content, !namedTemporariesOnly);
  // A kernel that lets no unnamed file be linked in: the same through a named one.
  if (error == ReplacingFile::kCannotLinkUnnamed) error = writeThrough(path, content, false);
  return {error};
}

void useNamedTemporariesOnly(bool named) { namedTemporariesOnly = named; }

std::string unableToWrite(const std::string& file) { return "UNABLE TO WRITE " + file; }

}  // namespace common
