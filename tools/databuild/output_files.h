#pragma once
// The delivered files, built in memory by the writers and then put into the output
// directory together.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace databuild {

struct OutputFiles {
  std::vector<std::pair<std::string, std::string>> files;  // name, content
  std::string error;  // set by a writer whose data cannot be represented

  void add(std::string name, std::string content) {
    files.emplace_back(std::move(name), std::move(content));
  }
  // Byte offsets are signed 32-bit in every index; a larger file cannot be indexed.
  bool offsetFits(std::size_t offset, const char* file) {
    if (offset <= INT32_MAX) return true;
    if (error.empty()) error = std::string(file) + " is too large for 32-bit offsets";
    return false;
  }
};

// Writes every file into dir (created if missing): each first under a temporary name, then
// all renamed into place, so a failed build leaves the directory's old files as they were.
bool writeOutputFiles(const OutputFiles& out, const std::string& dir, std::string& error);

}  // namespace databuild
