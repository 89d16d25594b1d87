#include "tools/databuild/output_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "common/text/file_io.h"

namespace databuild {

namespace {
bool writeWhole(const std::string& path, const std::string& content, std::string& error) {
  common::File f(std::fopen(path.c_str(), "wb"));
  if (!f) {
    error = "cannot create " + path + ": " + std::strerror(errno);
    return false;
  }
  if (std::fwrite(content.data(), 1, content.size(), f.get()) != content.size() ||
      std::fflush(f.get()) != 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  if (std::fclose(f.release()) != 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}
}  // namespace

bool writeOutputFiles(const OutputFiles& out, const std::string& dir, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    error = "cannot create " + dir + ": " + ec.message();
    return false;
  }
  std::vector<std::string> parts;
  auto cleanUp = [&parts] {
    std::error_code ignored;
    for (const std::string& p : parts) fs::remove(p, ignored);
  };
  for (const auto& [name, content] : out.files) {
    std::string part = (fs::path(dir) / (name + ".part")).string();
    parts.push_back(part);
    if (!writeWhole(part, content, error)) {
      cleanUp();
      return false;
    }
  }
  // A directory in a file's place would stop the renames half-way: refuse before the first.
  for (const auto& [name, content] : out.files) {
    if (fs::is_directory(fs::path(dir) / name, ec)) {
      error = "cannot replace " + (fs::path(dir) / name).string() + ": it is a directory";
      cleanUp();
      return false;
    }
  }
  for (std::size_t i = 0; i < out.files.size(); ++i) {
    fs::rename(parts[i], fs::path(dir) / out.files[i].first, ec);
    if (ec) {
      error = "cannot rename " + parts[i] + ": " + ec.message();
      cleanUp();
      return false;
    }
  }
  return true;
}

}  // namespace databuild
