#pragma once
// briefer's command line:
//
//   briefer [--departure HHMM]                     the menu
//   briefer --fetch [--departure HHMM] [IDENT...]  the internet briefing, without the screen
//
// The planner's Alt-D gives the form's departure time, when it has one, so that the
// briefing takes the forecast for it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace briefer {

struct BrieferArgs {
  bool fetch = false;
  std::optional<int> departure;     // UTC minutes after midnight
  std::vector<std::string> idents;  // with --fetch
};

// False with why for a departure that is no time of day, or idents without --fetch. The
// words from operandsFrom on (those after "--") are idents whatever they look like.
bool parseBrieferArgs(const std::vector<std::string>& words, std::size_t operandsFrom,
                      BrieferArgs& args, std::string& refusal);

}  // namespace briefer
