#pragma once
// "print.set": the pilot's printer set-up codes, decimal numbers separated by blanks or line
// ends, each number one byte sent before the log.
#include <cstddef>
#include <string>
#include <string_view>

namespace hardlog {

inline constexpr const char* kPrintSetFile = "print.set";
// Far more set-up codes than any printer takes; a larger file is no set-up file.
inline constexpr std::size_t kPrintSetMaxBytes = 64 * 1024;

// The bytes the text's tokens stand for: each token read as atoi reads it (anything that is
// no number gives 0) and its low byte kept.
std::string printSetBytes(std::string_view text);

// The set-up bytes of "print.set", found like every data file (the pilot's own in the
// working directory first); none when it does not open or is no regular file. Over
// kPrintSetMaxBytes it is refused: none, and refusal names it.
std::string readPrintSet(std::string& refusal);

}  // namespace hardlog
