#pragma once
// The airport pattern search: every airport of "apt.dat" whose name or city holds a text,
// listed a screenful at a time. Shared by portseek and the chart's search key.
#include <optional>
#include <string>
#include <string_view>

#include "aerodata/byte_source.h"
#include "aerodata/fatal.h"
#include "aerodata/record_layout.h"

namespace aerodata {

inline constexpr std::size_t kSearchTextMax = 255;  // longer texts are cut here
inline constexpr int kSearchPageLines = 22;

// The search text from outside the suite (a command-line argument, a line of standard
// input): UTF-8 turned into code page 437 when the user's locale is UTF-8, then cut and
// upper-cased as prepareSearchText does.
std::string searchTextFromOutside(std::string_view bytes);
// Cuts the text at its first NUL and at kSearchTextMax characters and upper-cases a-z.
std::string prepareSearchText(std::string_view text);

// Writes "Enter Search data: " and reads a line: typed on the display with echo (Backspace
// and Escape erase, Escape on an empty line gives up), or from standard input without one.
// The prepared search text; nullopt when the pilot gave up or the input had ended.
std::optional<std::string> readSearchText();

// "Searching %s\n" with the text, its control characters shown as '?'.
std::string searchingLine(std::string_view text);

// findText: the position of the first occurrence of text in field, or -1. The field ends at
// its first NUL or at the end of the view; a view running to the end of the record lets a
// field that fills its slot run on into the next one, as the search requires.
int findText(std::string_view field, std::string_view text);

// Whether the record's name (run on into the city when full) or else its city holds text.
bool airportMatches(const unsigned char (&record)[layout::airport::kSize], std::string_view text);

// The listing line of a record: "%-4.4s %-42.42s %-.26s, %s\n" with ident, name, city and
// the state text. Control characters of the texts show as '?', so no record can move the
// cursor or send the terminal a command.
std::string listingLine(const unsigned char (&record)[layout::airport::kSize]);
void appendListingLine(std::string& out, const unsigned char (&record)[layout::airport::kSize]);

// Where a listing goes: its lines, and the pause after every full page.
class ListingOutput {
 public:
  virtual ~ListingOutput() = default;
  virtual void writeLine(std::string_view line) = 0;
  // Called after every kSearchPageLines lines; false breaks the listing off.
  virtual bool pageFull() = 0;
};

enum class ScanEnd { EndOfFile, BrokenOff };

// The scan over the records of apt, one whole record at a time from the first; a short
// piece at the end is not a record and is left alone.
ScanEnd listAirports(const ByteSource& apt, std::string_view text, ListingOutput& out);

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
