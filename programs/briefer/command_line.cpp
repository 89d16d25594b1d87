#include "briefer/command_line.h"

#include "common/plan/departure_time.h"

namespace briefer {

bool parseBrieferArgs(const std::vector<std::string>& words, std::size_t operandsFrom,
                      BrieferArgs& args, std::string& refusal) {
  args = {};
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (i >= operandsFrom) {
      args.idents.push_back(word);
    } else if (word == "--fetch") {
      args.fetch = true;
    } else if (word == "--departure") {
      const auto time = i + 1 < operandsFrom ? common::parseDepartureTime(words[++i])
                                             : std::optional<common::DepartureTime>();
      if (!time) {
        refusal = "--departure wants a time of day, HHMM UTC";
        return false;
      }
      args.departure = time->given ? std::optional<int>(time->minutes) : std::nullopt;
    } else {
      args.idents.push_back(word);
    }
  }
  if (!args.fetch && !args.idents.empty()) {
    refusal = "airport idents go with --fetch";
    return false;
  }
  return true;
}

}  // namespace briefer
