#pragma once
// The last two lines a program wrote through its console or as a message: what a failing
// program last said, shown again on the shell's screen once the alternate screen is left.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::lastWords {

void add(uint8_t ch);              // one byte the console writes
void line(std::string_view text);  // a whole message line
void clear();
// Printable ASCII (another byte as "?"), blanks trimmed, the two lines joined by a line end.
std::string text();

}  // namespace platform::lastWords
