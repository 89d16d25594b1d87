#pragma once
// Finding a program the way a shell would, without one.
#include <string>
#include <string_view>

namespace platform::printer {

// The executable a command word names: the word itself when it holds a '/', else the first
// executable regular file of that name in the directories of PATH. "" when there is none.
std::string findProgram(std::string_view word);

}  // namespace platform::printer
