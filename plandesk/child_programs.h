#pragma once
// The suite programs the shell starts. Every plan value is one argument of its own, so a
// blank or empty field can never shift the values the child reads; nothing goes through a
// shell. The child draws into the shell's display; the shell waits for it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/process.h"

// Runs the program `name` with argv[0] "name.exe" followed by the arguments.
platform::ChildResult runChild(std::string_view name, const std::vector<std::string>& arguments = {});

// A value as one argument: its blanks and control characters at both ends removed.
std::string argumentOf(std::string_view cells);
