#pragma once
// The session log "briefer.afp" of a call: created anew, every received byte appended in
// arrival order, written in blocks as a C stream writes them. The previous log stays until
// the new one holds a byte, so a call that receives nothing (no answer, a line lost before
// CONNECT) keeps the last briefing. A write that fails (a full disk) ends the log rather
// than losing bytes unnoticed; the caller says so.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/text/replacing_file.h"

namespace briefer {

class SessionLog {
 public:
  SessionLog() = default;
  SessionLog(const SessionLog&) = delete;
  SessionLog& operator=(const SessionLog&) = delete;

  // Starts the new log, which replaces the previous one at its first byte; false when it
  // cannot be created.
  bool create();
  bool isOpen() const { return file_.isOpen(); }
  // False when the bytes could not all be written; the log is then closed.
  bool append(std::string_view bytes);
  // False when what was written could not all reach the file. A log that never received
  // a byte is dropped, the previous one left as it was.
  bool close();

 private:
  static constexpr std::size_t kBlock = 4096;

  // Writes the block held and puts the log in the previous one's place; false when not all
  // of it could be (the log is then closed).
  bool flush();

  common::ReplacingFile file_;
  std::string block_;
};

}  // namespace briefer
