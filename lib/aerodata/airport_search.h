#pragma once
// The airport pattern search: every airport of "apt.dat" whose name or city holds a text,
// listed a screenful at a time. Shared by portseek and the chart's search key; the listing
// on the console and the typed text are in aerodata/console/airport_listing.h.
#include <string>
#include <string_view>

#include "aerodata/byte_source.h"
#include "aerodata/record_layout.h"

namespace aerodata {

inline constexpr std::size_t kSearchTextMax = 255;  // longer texts are cut here
inline constexpr int kSearchPageLines = 22;

// Cuts the text at its first NUL and at kSearchTextMax characters and upper-cases a-z.
std::string prepareSearchText(std::string_view text);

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

}  // namespace aerodata
