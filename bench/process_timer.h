#pragma once
// Whole-process runs for the benchmarks: a program started the way the shell starts it
// (argument vector, working directory, no terminal), timed from spawn to exit.
#include <filesystem>
#include <string>
#include <vector>

// Runs args[0] (looked up on PATH when searchPath) in dir with its output thrown away.
// Returns its wall seconds, or a negative number when it did not start or its exit status
// was above maxStatus.
double timedRun(const std::vector<std::string>& args, const std::filesystem::path& dir,
                bool searchPath = false, int maxStatus = 0);
