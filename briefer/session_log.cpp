#include "briefer/session_log.h"

#include "common/plan/work_file_names.h"

namespace briefer {

bool SessionLog::create() {
  close();
  file_ = std::fopen(common::kBriefingLogFile, "wb");
  return file_ != nullptr;
}

bool SessionLog::append(std::string_view bytes) {
  if (!file_) return true;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size() && !std::ferror(file_)) return true;
  std::fclose(file_);
  file_ = nullptr;
  return false;
}

bool SessionLog::close() {
  if (!file_) return true;
  const bool written = !std::ferror(file_);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  return written && closed;
}

}  // namespace briefer
