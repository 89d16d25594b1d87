#include "platform/printer/program_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace platform::printer {

namespace {

bool isExecutableFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string findProgram(std::string_view word) {
  if (word.empty()) return "";
  if (word.find('/') != std::string_view::npos) {
    std::string path(word);
    return isExecutableFile(path) ? path : "";
  }
  const char* env = std::getenv("PATH");
  std::string_view dirs = env ? env : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    size_t colon = dirs.find(':');
    std::string_view dir = dirs.substr(0, colon);
    // An empty or relative entry ("", ".", "bin") would mean somewhere under the working
    // directory, where anyone may leave a program named lp: it is passed over.
    if (!dir.empty() && dir.front() == '/' &&
        isExecutableFile(std::string(dir) + "/" + std::string(word)))
      return std::string(dir) + "/" + std::string(word);
    if (colon == std::string_view::npos) return "";
    dirs.remove_prefix(colon + 1);
  }
}

}  // namespace platform::printer
