#pragma once
// The airport pattern search on the console, shared by portseek and the chart's search key:
// the listing with its page pause, and the search text typed or given from outside.
#include <optional>
#include <string>
#include <string_view>

#include "aerodata/airport_search.h"
#include "aerodata/fatal.h"

namespace aerodata {

// The search text from outside the suite (a command-line argument, a line of standard
// input): UTF-8 turned into code page 437 when the user's locale is UTF-8, then cut and
// upper-cased as prepareSearchText does.
std::string searchTextFromOutside(std::string_view bytes);

// Writes "Enter Search data: " and reads a line: typed on the display with echo (Backspace
// and Escape erase, Escape on an empty line gives up), or from standard input without one.
// The prepared search text; nullopt when the pilot gave up or the input had ended.
std::optional<std::string> readSearchText();

struct Scan {
  ScanEnd end = ScanEnd::EndOfFile;
  // "Unable to open apt.dat\n", status 0: the caller writes it on the error output and ends.
  std::optional<Fatal> fatal;
};

// scanAirports: lists the matches of "apt.dat" on the console. On the display every full
// page waits at row 25 for a key (Escape breaks off, any other key clears the screen and the
// listing goes on); with no display (a pipe, a file) every match is listed without pauses.
Scan scanAirports(std::string_view text);

}  // namespace aerodata
