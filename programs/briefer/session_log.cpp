#include "briefer/session_log.h"

#include <algorithm>

#include "common/plan/work_file_names.h"

namespace briefer {

bool SessionLog::create() {
  close();
  block_.clear();
  block_.reserve(kBlock);
  answer_ = {};
  return file_.open(common::kBriefingLogFile) == 0;
}

bool SessionLog::append(std::string_view bytes) {
  while (file_.isOpen() && !bytes.empty()) {
    const std::size_t taken = std::min(bytes.size(), kBlock - block_.size());
    answer_.see(bytes.substr(0, taken));
    block_.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    if (block_.size() == kBlock && !flush()) return false;
  }
  return true;
}

bool SessionLog::flush() {
  if (block_.empty()) return true;
  std::size_t written = 0;
  const bool whole = file_.write(block_, written) == 0;
  block_.clear();
  // What did reach the file is the call's log, even when the rest could not; a file that
  // took nothing, or a call the modem has not connected, leaves the previous log in place.
  const bool published = written == 0 || !answer_.answered() || file_.publish() == 0;
  if (whole && published) return true;
  file_.close();
  return false;
}

bool SessionLog::close() {
  if (!file_.isOpen()) return true;
  const bool flushed = flush();
  return file_.close() == 0 && flushed;
}

}  // namespace briefer
