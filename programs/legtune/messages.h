#pragma once
// The editor's texts on row 25, the bell, and the end of the program after a file error.
#include <optional>
#include <string>

#include "common/winds/for_use_window.h"

namespace legtune {

inline constexpr const char* kImageFile = "legtune.scd";
inline constexpr int kFileErrorStatus = 255;
inline constexpr const char* kImageMissing = "Unable to open legtune.scd\n";
inline constexpr const char* kExitPrompt = "Hit ESC again if you really want to exit";

// "Wind for %s waypoint invalid" and the prompt after it.
std::string invalidWindMessage(const std::string& ident);

// After INS, when the departure (minutes after midnight, UTC) lies outside the hours the
// chosen forecast is for: "Departure 1430Z is outside the forecast's FOR USE 1400-2100Z
// window". Empty without a departure or a window, and when the departure lies in it.
std::string departureNote(std::optional<int> departure,
                          const std::optional<common::winds_log::ForUseWindow>& forUse);

// Row 25 from column 1, over whatever it showed.
void showMessage(const std::string& text);
void clearMessage();
// BEL to standard output.
void bell();
// The message at row 25, then exit status 255.
[[noreturn]] void fileError(const std::string& message);

}  // namespace legtune
