#pragma once
// The national data the end-to-end tests run on: the directory named by
// NAVSUITE_NATIONAL_DATA, else build/run as the set-up command builds it. Tests on it skip
// when it has not been built.
#include <filesystem>

std::filesystem::path nationalDataDir();

// Links every regular file of the national data into dir, the working directory of a run.
void linkNationalData(const std::filesystem::path& dir = ".");
