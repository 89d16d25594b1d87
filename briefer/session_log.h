#pragma once
// The session log "briefer.afp" of a call: created anew, every received byte appended in
// arrival order. A write that fails (a full disk) ends the log rather than losing bytes
// unnoticed; the caller says so.
#include <cstdio>
#include <string_view>

namespace briefer {

class SessionLog {
 public:
  SessionLog() = default;
  ~SessionLog() { close(); }
  SessionLog(const SessionLog&) = delete;
  SessionLog& operator=(const SessionLog&) = delete;

  // Creates the file anew; false when it cannot be created.
  bool create();
  bool isOpen() const { return file_ != nullptr; }
  // False when the bytes could not all be written; the log is then closed.
  bool append(std::string_view bytes);
  // False when what was written could not all reach the file.
  bool close();

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace briefer
