#pragma once
// The printer's byte stream laid out on paper, as a dot-matrix printer in its default state
// puts it: no drawing here, only where each character lands, so the layout is tested
// without a PDF.
//
// The paper is US Letter portrait (8.5 x 11 in). The printable area starts a quarter inch
// from the left and top edges: lines of 8 in, 64 lines at 6 lines per inch. Characters are
// 10 per inch, 17.1 per inch while condensed print is on (control_codes.h), so a
// 132-column condensed line (7.72 in) and an 80-column one (8.0 in) both fit.
//
// Bytes: CR returns to the line's start, LF moves down a line (the column stays), form feed
// starts a new page, BS steps back a character, HT moves to the next multiple of eight
// columns; ESC sequences are skipped (escp_sequence.h); other control bytes and DEL print
// nothing; every other byte is a code page 437 character. A line that runs past the right
// edge continues on the next line, and a line below the last starts a new page, as on
// continuous paper.
//
// Pages: the end of the stream ends the last page; a form feed while nothing has been
// printed on the first page does not make a blank first sheet (jobs start with one), and a
// stream that ends with a form feed has no blank last page. So a job with a form feed before
// each page gives one page per form feed. An empty stream still gives one blank page.
#include <string>
#include <string_view>
#include <vector>

namespace platform::printer {

inline constexpr double kPaperWidthIn = 8.5;
inline constexpr double kPaperHeightIn = 11.0;
inline constexpr double kMarginIn = 0.25;  // left and top
inline constexpr double kLineWidthIn = 8.0;
inline constexpr int kLinesPerInch = 6;
inline constexpr int kLinesPerPage = 64;
inline constexpr double kPicaPerInch = 10.0;
inline constexpr double kCondensedPerInch = 17.1;

// Characters printed one after another on one line at one pitch.
struct TextRun {
  int line = 0;            // 0 is the first line of the page
  double x = 0;            // inches from the left margin
  bool condensed = false;  // 17.1 per inch, else 10
  std::u32string text;     // the glyphs, code page 437 mapped to Unicode
};

struct Page {
  std::vector<TextRun> runs;  // in the order printed; a CR can make later runs overprint
};

std::vector<Page> layoutPages(std::string_view stream);

}  // namespace platform::printer
