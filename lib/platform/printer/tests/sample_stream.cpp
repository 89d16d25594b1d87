/*
 * Builds printer streams for tests as strings in memory. navLogStream puts its table pages
 * together from rule, row and centred, with one leg counter carried from page to page.
 * longestSupplementStream draws two framed airport pages and then the plain form rows. Nothing is
 * shared between calls but constants.
 */
#include "platform/printer/tests/sample_stream.h"

#include <cstdio>

namespace printer_sample {

namespace {

// The cells take 120 columns and the twelve upright borders bring a line to 132, the width centred
// assumes, so a change here must keep that sum.
constexpr int kWidths[] = {25, 10, 7, 10, 5, 8, 7, 7, 7, 7, 27};
constexpr char kV = char(186), kH = char(205);

std::string rule(char left, char join, char right) {
  std::string line(1, left);
  for (int i = 0; i < 11; ++i) {
    if (i) line += join;
    line.append(std::size_t(kWidths[i]), kH);
  }
  return line + right + "\r\n";
}

std::string row(const char* const cells[11]) {
  std::string line(1, kV);
  for (int i = 0; i < 11; ++i) {
    std::string cell = cells[i];
    // resize both pads and cuts, so no cell can push the borders out of line: " WAYPOINT 000" has
    // 13 characters and gains 12 blanks in the 25-column cell.
    cell.resize(std::size_t(kWidths[i]), ' ');
    line += cell + kV;
  }
  return line + "\r\n";
}

// The text may have at most 132 characters, since the subtraction is unsigned. The 20-character
// title gets (132 - 20) / 2 = 56 leading blanks.
std::string centred(const std::string& text) {
  return std::string((132 - text.size()) / 2, ' ') + text + "\r\n";
}

}  // namespace

// Legs past the first page are rounded up to whole pages: 35 legs give 1 + (17 + 16) / 17 = 2, and
// 36 give 1 + (18 + 16) / 17 = 3.
int navLogPages(int legs) {
  return legs <= kFirstPageLegs ? 1 : 1 + (legs - kFirstPageLegs + kPageLegs - 1) / kPageLegs;
}

std::string navLogStream(int legs) {
  std::string out = "\x1b@\x1bx\x01";  // print.set: reset, letter quality
  const char* h1[11] = {"",        "COORDINATE", "",        "  FUEL    ", " MAG ", "DISTANCE",
                        " TIME  ", " SPEED ",    "ARRIVAL", " WINDS ",    ""};
  const char* h2[11] = {"           FROM          ",
                        "LATTITUDE ",
                        " IDENT ",
                        " THIS LEG ",
                        " CRS ",
                        "  LEG   ",
                        "  LEG  ",
                        "  EST  ",
                        "  EST  ",
                        "  DIR  ",
                        "            TO             "};
  const char* h3[11] = {"",        "LONGITUDE ", " FREQ. ", " REMAIN   ", " HDG ", "  REM   ",
                        "  REM  ", "  ACT  ",    "  ACT  ", "  VEL  ",    ""};
  int leg = 0;
  for (int page = 0; leg < legs; ++page) {
    out += "\x0c\x0f" + centred("SKYFARER FLIGHT PLAN");
    if (page == 0)
      out += centred(
          "KSFO to KLAX  DISTANCE = 293.0 TIME =  2:05  FUEL REQUIRED 24.3 FUEL ON BOARD 40.0");
    out += rule(char(201), char(203), char(187)) + row(h1) + row(h2) + row(h3) +
           rule(char(204), char(206), char(185));
    const int onPage = page == 0 ? kFirstPageLegs : kPageLegs;
    for (int i = 0; i < onPage && leg < legs; ++i, ++leg) {
      char from[32], fuel[16];
      std::snprintf(from, sizeof from, " WAYPOINT %03d", leg);
      std::snprintf(fuel, sizeof fuel, " %8.1f", 1.5 + leg % 7);
      const char* a[11] = {from,      " 37-37-08", " SFO  ",  fuel,      " 123 ",      "   12.5 ",
                           "  0:07 ", "  120  ",   " _____ ", "  270  ", " NEXT POINT"};
      const char* b[11] = {" VORTAC", " 122-22-30", " 115.8",       "    38.5",
                           " 118 ",   "  280.5 ",   "  1:58 ",      "",
                           "",        "   15  ",    " INTERSECTION"};
      out += row(a) + row(b);
      // Rules go only between legs; after the last leg of a page or of the log, the bottom border
      // follows instead.
      if (i + 1 < onPage && leg + 1 < legs) out += rule(char(204), char(206), char(185));
    }
    out += rule(char(200), char(202), char(188)) + "\x12";
  }
  return out;
}

std::string longestSupplementStream() {
  std::string out = "\x0c" + std::string(17, ' ') + "SKYFARER FLIGHT PLAN SUPPLEMENT";
  for (int airport = 0; airport < 2; ++airport) {
    out += "\r\n" + std::string(1, char(201)) + std::string(65, kH) + char(187) + "\r\n";
    // Runs from 1 to 38, so the two borders make 40 lines. Each line is 1 + 18 + 47 + 1 = 67
    // columns, as wide as the borders.
    for (int line = 1; line + 1 < kLongestAirportPageLines; ++line) {
      char text[80];
      std::snprintf(text, sizeof text, "%c AIRPORT %d LINE %02d%-47s%c\r\n", kV, airport + 1, line,
                    "", kV);
      out += text;
    }
    out += std::string(1, char(200)) + std::string(65, kH) + char(188) + "\r\n";
  }
  out += "\x0c";
  for (int row = 1; row <= kPlanFormRows; ++row) out += "FORM ROW " + std::to_string(row) + "\r\n";
  return out;
}

}  // namespace printer_sample
