#pragma once
// The national data the benchmarks run on: the build's NAVSUITE_NATIONAL_DIR, or the
// directory the environment's NAVSUITE_NATIONAL_DATA names.
#include <filesystem>

// That directory, or an empty path when it holds no apt.dat.
std::filesystem::path nationalDataDir();
