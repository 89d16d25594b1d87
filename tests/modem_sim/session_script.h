#pragma once
// The briefing session the simulated service plays once the call is connected. A script is
// a text file of lines:
//   any text        sent as it stands, followed by CR LF, as the service sends its lines
//   @raw TEXT       TEXT with escapes (\r \n \t \\ \xNN) and no line end
//   @wait           waits until the caller has sent a line (a carriage return)
//   @burst N        N bytes of a fixed printable sequence, as fast as the line takes them
//   @pause MS       sends nothing for MS milliseconds
//   @hangup         drops the line (closes the pseudo-terminal's master)
//   @@text          a text line that begins with "@text"
//   # comment       only at the very start of a line; "@# ..." sends a line starting "#"
#include <cstddef>
#include <string>
#include <vector>

namespace modem_sim {

struct ScriptStep {
  enum Kind { Send, WaitLine, Pause, HangUp } kind = Send;
  std::string bytes;  // Send
  int pauseMs = 0;    // Pause
};

struct SessionScript {
  std::vector<ScriptStep> steps;
  std::string error;  // "" when every line was good, else "script line 3: ..."
};

SessionScript parseScript(const std::string& text);

// A whole decimal number in [0, max], nothing else in the text (script and option values).
bool wholeNumber(const std::string& text, long max, long& value);

// The burst's bytes: printable, never XON or XOFF, and not periodic, so that a lost or
// repeated stretch shows.
std::string burstBytes(std::size_t count);

}  // namespace modem_sim
