#include "tests/modem_sim/hayes_command.h"

#include <cctype>

namespace modem_sim {

namespace {

char upper(char c) { return char(std::toupper(uint8_t(c))); }

}  // namespace

HayesCommand readCommand(const std::string& line) {
  HayesCommand command;
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos || i + 1 >= line.size() || upper(line[i]) != 'A' ||
      upper(line[i + 1]) != 'T')
    return command;
  command.isAt = true;
  i += 2;
  auto digits = [&] {
    std::size_t start = i;
    while (i < line.size() && std::isdigit(uint8_t(line[i]))) ++i;
    return line.substr(start, i - start);
  };
  while (i < line.size()) {
    char c = upper(line[i++]);
    switch (c) {
      case 'D': {
        std::size_t start = i;
        if (start < line.size() && (upper(line[start]) == 'T' || upper(line[start]) == 'P'))
          ++start;
        command.dial = line.substr(start);
        return command;  // the rest of the line is the number
      }
      case 'E':
        command.echo = digits() != "0";
        break;
      case 'H':  // H1 takes the line off the hook, H and H0 hang up
        command.hangUp = digits() != "1";
        break;
      case 'Z':
        command.reset = true;
        digits();
        break;
      case 'O':
        command.online = true;
        digits();
        break;
      case '&':
        if (i < line.size()) ++i;
        digits();
        break;
      case 'S':
        digits();
        if (i < line.size() && (line[i] == '=' || line[i] == '?')) ++i;
        digits();
        break;
      default:
        digits();
        break;  // M1, V1, X3, Q0 and their like: accepted
    }
  }
  return command;
}

}  // namespace modem_sim
