#pragma once
// The session log "briefer.afp" of a call: created anew, every received byte appended in
// arrival order, written in blocks as a C stream writes them. The previous log stays until
// the modem has answered CONNECT and the new one holds a byte, so a call that never
// connects (no answer, "NO CARRIER", "BUSY", a line lost before CONNECT) keeps the last
// briefing. A write that fails (a full disk) ends the log rather than losing bytes
// unnoticed; the caller says so.
#include <cstddef>
#include <string>
#include <string_view>

#include "briefer/connect_answer.h"
#include "common/text/replacing_file.h"

namespace briefer {

class SessionLog {
 public:
  SessionLog() = default;
  SessionLog(const SessionLog&) = delete;
  SessionLog& operator=(const SessionLog&) = delete;

  // Starts the new log, which replaces the previous one at its first byte written once the
  // modem has answered CONNECT; false when it cannot be created.
  bool create();
  // The modem's answer to the dial, received before the log began (and not logged).
  void seeAnswer(std::string_view bytes) { answer_.see(bytes); }
  bool isOpen() const { return file_.isOpen(); }
  // False when the bytes could not all be written; the log is then closed.
  bool append(std::string_view bytes);
  // False when what was written could not all reach the file. The log of a call that never
  // connected, or that received nothing, is dropped, the previous one left as it was.
  bool close();

 private:
  static constexpr std::size_t kBlock = 4096;

  // Writes the block held and, once connected, puts the log in the previous one's place;
  // false when not all of it could be (the log is then closed).
  bool flush();

  common::ReplacingFile file_;
  std::string block_;
  ConnectAnswer answer_;
};

}  // namespace briefer
