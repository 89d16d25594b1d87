#pragma once
// Where the suite's data files are read from. The working directory is the flight's folder;
// a pilot's own copy of a data file there wins. Then the directory NAVSUITE_DATA names, then
// the installed share/navsuite beside the running program's bin/. Work files and the pilot's
// own files (info.dft, myroutes.sav, briefer.cfg, platform.cfg) never go through here.
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr const char* kDataDirectoryVariable = "NAVSUITE_DATA";

// The directories searched after the working directory, in order: NAVSUITE_DATA when set and
// not empty, then the installed one when it exists.
std::vector<std::string> dataDirectories();

// What keeps the directory NAVSUITE_DATA names from being searched, as "NAVSUITE_DATA %s: %s"
// with the directory and the system's text for the reason (no such directory, not a
// directory, no permission, a loop of links); "" when it can be searched or is not set.
std::string dataDirectoryProblem();

// The installed data directory of this program: ../share/navsuite (where the install puts it)
// from the directory of the running executable; "" when the executable cannot be found.
std::string installedDataDirectory();

// The path a data file is read from: name itself when it exists in the working directory,
// else the first data directory that holds it, else name (so a failed open names the file as
// the pilot knows it).
std::string dataFilePath(std::string_view name);

}  // namespace common
