#pragma once
// The delivered files, built in memory by the writers and then put into the output
// directory together, as one set.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace databuild {

struct OutputFiles {
  std::vector<std::pair<std::string, std::string>> files;  // name, content
  std::vector<std::string> absent;  // files of the set this build has none of
  std::string error;                // set by a writer whose data cannot be represented

  void add(std::string name, std::string content) {
    files.emplace_back(std::move(name), std::move(content));
  }
  // A file of the set this build does not write: an old one goes with the old set.
  void leaveOut(std::string name) { absent.push_back(std::move(name)); }
  // Byte offsets are signed 32-bit in every index; a larger file cannot be indexed.
  bool offsetFits(std::size_t offset, const char* file) {
    if (offset <= INT32_MAX) return true;
    if (error.empty()) error = std::string(file) + " is too large for 32-bit offsets";
    return false;
  }
};

// Replaces the set in dir (created if missing) as a whole: the files are written and flushed
// into a directory beside it, the files in dir that are not the set's (screen images, a
// flight's work files) are linked in too, and that directory is exchanged with dir in one
// step. A failed or killed build leaves dir holding the whole old set; build directories
// of a dead build are removed by the next.
bool writeOutputFiles(const OutputFiles& out, const std::string& dir, std::string& error);

}  // namespace databuild
