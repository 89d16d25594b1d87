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
// The message a program ends with on a fault (a database it cannot use): said as a line,
// shown on the shell's screen whatever the exit status, and left in the display memory for
// the program that started this one (takeEndingFault).
void endingFault(std::string_view text);
bool faulted();
// Printable ASCII (another byte as "?"), blanks trimmed, the two lines joined by a line end.
std::string text();

}  // namespace platform::lastWords

namespace platform {
// The message a child left with lastWords::endingFault, taken out of the display memory;
// "" when it ended on none. Called before a child starts (to forget an older one) and after.
std::string takeEndingFault();
}  // namespace platform
