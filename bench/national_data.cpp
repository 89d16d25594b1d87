/*
 * Lets the environment variable override the compiled-in directory; a setting that lacks the
 * airport file gives an empty path, with no second try at the built-in one.
 */
#include "bench/national_data.h"

#include <cstdlib>

#include "aerodata/data_files.h"

std::filesystem::path nationalDataDir() {
  const char* setting = std::getenv("NAVSUITE_NATIONAL_DATA");
  std::filesystem::path dir = setting ? setting : NAVSUITE_NATIONAL_DIR;
  return std::filesystem::exists(dir / aerodata::files::kAirportData) ? dir
                                                                      : std::filesystem::path();
}
