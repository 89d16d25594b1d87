#pragma once
// The simulator's command line.
#include <string>
#include <vector>

namespace modem_sim {

struct SimOptions {
  std::string linkFile;     // --link: the slave's path is written here once the line is ready
  std::string scriptFile;   // --script: the session played after CONNECT
  std::string recordIn;     // --record-in: every byte received, in order
  std::string recordOut;    // --record-out: every byte sent while connected
  std::string eventsFile;   // --events: one line per event of the line
  bool ignoreFlow = false;  // --ignore-flow: XON and XOFF from the caller are plain data
  bool noAnswer = false;    // --no-answer: a dial rings out, with no CONNECT and no reply
  std::string dialAnswer;   // --dial-answer CODE: a dial is answered CODE ("NO CARRIER",
                            // "BUSY", ...) instead of CONNECT; the modem stays in command mode
  long hangUpAfter = -1;    // --hangup-after K: drop the line after K connected bytes sent
  std::string hangUpOn;     // --hangup-on TEXT: drop the line once the caller sent TEXT
  int guardMs = 500;        // --guard-ms: silence around "+++" for the escape
};

inline constexpr const char* kUsage =
    "usage: modem_sim [--link FILE] [--script FILE] [--record-in FILE] [--record-out FILE]\n"
    "                 [--events FILE] [--ignore-flow] [--no-answer] [--dial-answer CODE]\n"
    "                 [--hangup-after K] [--hangup-on TEXT] [--guard-ms MS]\n";

// False with error set for an unknown option, a missing value or a bad number.
bool parseOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

}  // namespace modem_sim
