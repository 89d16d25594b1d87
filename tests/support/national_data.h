#pragma once
// The national data the tests on it read: the directory the build names (NAVSUITE_NATIONAL_DIR,
// scripts/build-data.sh builds it), or the one NAVSUITE_NATIONAL_DATA names for a run by hand.
#include <filesystem>
#include <initializer_list>

std::filesystem::path nationalDataDir();

// Whether the running test may go on with the national data: false when the build says it is
// not built (NAVSUITE_NATIONAL OFF, no NAVSUITE_NATIONAL_DATA named), the test then skipped,
// or when a file named is missing, the test then failed: a test that needs the data never
// passes for want of it. The caller returns on false.
bool requireNationalData(std::initializer_list<const char*> files);

// Links, or copies, every file of the national data into dir, the working directory of a run.
void linkNationalData(const std::filesystem::path& dir = ".");
void copyNationalData(const std::filesystem::path& dir = ".");
