#pragma once
// The internet briefing from a shell (briefer --fetch) and as the menu's item.
#include <optional>
#include <string>
#include <vector>

namespace briefer {

// Writes the briefing for the idents (else the plan's airports) and returns the exit
// status: 0 when a new log was written, 255 with the reason on standard error otherwise.
// Reports the service had none of are named on standard error; the log is still written.
int fetchFromShell(const std::vector<std::string>& idents, std::optional<int> departure);

// The menu's item: progress in the console, Escape gives up, the outcome on row 25 until a
// key.
void fetchOnScreen(std::optional<int> departure);

// The UTC minutes after midnight the forecast is wanted for: the departure, else now.
int targetMinutes(std::optional<int> departure);

}  // namespace briefer
