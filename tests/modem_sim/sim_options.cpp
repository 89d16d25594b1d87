#include "tests/modem_sim/sim_options.h"

#include "tests/modem_sim/session_script.h"

namespace modem_sim {

bool parseOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--ignore-flow" || name == "--no-answer") {
      (name == "--no-answer" ? options.noAnswer : options.ignoreFlow) = true;
      continue;
    }
    if (i + 1 == args.size()) {
      error = "missing value for " + name;
      return false;
    }
    const std::string& value = args[++i];
    long n = 0;
    if (name == "--link")
      options.linkFile = value;
    else if (name == "--script")
      options.scriptFile = value;
    else if (name == "--record-in")
      options.recordIn = value;
    else if (name == "--record-out")
      options.recordOut = value;
    else if (name == "--events")
      options.eventsFile = value;
    else if (name == "--dial-answer")
      options.dialAnswer = value;
    else if (name == "--hangup-on")
      options.hangUpOn = value;
    else if (name == "--hangup-after" && wholeNumber(value, 1L << 40, n))
      options.hangUpAfter = n;
    else if (name == "--guard-ms" && wholeNumber(value, 60000, n))
      options.guardMs = int(n);
    else {
      error = "bad option " + name + " " + value;
      return false;
    }
  }
  if (options.hangUpOn.size() > 256) {
    error = "--hangup-on text longer than 256 characters";
    return false;
  }
  return true;
}

}  // namespace modem_sim
