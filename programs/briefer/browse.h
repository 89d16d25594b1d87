#pragma once
// Browse BRIEFER File: the session log in a 23-line window under its date, with a caution
// when the log is not from today.

namespace briefer {

inline constexpr const char* kBrowseImage = "brieferb.scd";

void browseBriefer();

}  // namespace briefer
