#pragma once
// Which of the configured strings the Insert key sends next. The position lives for the
// whole program: it is not reset between calls.
#include <string>

#include "briefer/config_file.h"

namespace briefer {

class AutoSendCursor {
 public:
  // The string to send now, the position moving past it; null when the next string is
  // empty or all ten are sent (the position then stays).
  const std::string* take(const BrieferConfig& config);
  // The string take would give, the position left where it is.
  const std::string* peek(const BrieferConfig& config) const;
  // F10: the next Insert sends the first string again.
  void rewind() { next_ = 0; }

 private:
  int next_ = 0;
};

}  // namespace briefer
