#pragma once
// One command line of a Hayes modem in command mode ("ATZ", "AT&C1E0M1S7=60", "ATDT5551212"),
// read into what the simulator acts on. Commands it does not model are accepted and skipped.
#include <optional>
#include <string>

namespace modem_sim {

struct HayesCommand {
  bool isAt = false;                // the line began "AT" (in either case); other lines are ignored
  bool reset = false;               // Z
  bool hangUp = false;              // H or H0
  bool online = false;              // O: back to the connected session
  std::optional<bool> echo;         // E0 / E1, the last one given
  std::optional<std::string> dial;  // D: the number, with the T or P dropped
};

HayesCommand readCommand(const std::string& line);

}  // namespace modem_sim
