#pragma once
// printf-style formatting into a std::string: the suite's file and screen layouts are
// given as C formats, and this keeps them exactly as written.
#include <string>

namespace common {

std::string strfmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace common
