#pragma once
// A Hayes modem with the briefing service behind it, on the master side of a pseudo-terminal.
// In command mode it answers AT lines ("OK", "CONNECT 2400" after a dial, nothing with
// --no-answer, or the result code of --dial-answer), echoing until E0; connected, it plays the
// session script, honours XON and XOFF from the caller, goes back to command mode on "+++" between
// two guard pauses, and hangs up on ATH0, at the script's "@hangup" or at the options' marks (by
// closing the master). It records what it receives and what it sends connected.
#include <chrono>
#include <cstdint>
#include <string>

#include "tests/modem_sim/session_script.h"
#include "tests/modem_sim/sim_options.h"

namespace modem_sim {

class Modem {
 public:
  Modem(const SimOptions& options, SessionScript script, int master);
  ~Modem();
  // Serves the line until it is hung up (0), or a descriptor fails (1).
  int run();

 private:
  using Clock = std::chrono::steady_clock;

  void received(const uint8_t* bytes, std::size_t count);
  void commandByte(uint8_t byte);
  void runCommand(const std::string& line);
  void connectedByte(uint8_t byte);
  void advanceScript();
  bool writePending();
  void hangUp();
  void event(const std::string& text);
  int pollTimeoutMs() const;
  void reset();

  SimOptions options_;
  SessionScript script_;
  int master_;
  int recordIn_ = -1;
  int recordOut_ = -1;
  int events_ = -1;

  // Modem state.
  bool echo_ = true;
  bool connected_ = false;  // a call is up
  bool online_ = false;     // connected and in data mode (not escaped)
  bool paused_ = false;     // the caller sent XOFF
  bool hungUp_ = false;
  std::string commandLine_;
  std::string reply_;  // command-mode answers and echo, sent first, not recorded

  // Session state.
  std::size_t step_ = 0;
  std::string session_;  // connected bytes not yet sent
  std::size_t sessionSent_ = 0;
  long long sentConnected_ = 0;
  long linesReceived_ = 0;  // carriage returns from the caller while connected
  long linesWaited_ = 0;    // of those, the ones a "@wait" used
  Clock::time_point pauseUntil_{};

  // Escape detection and the hang-up marker.
  Clock::time_point lastReceived_{};
  bool anyReceived_ = false;
  int pluses_ = 0;
  Clock::time_point escapeAt_{};
  std::string tail_;  // the last bytes received, for --hangup-on
};

}  // namespace modem_sim
