/*
 * Builds the text of small plan files in memory and reduces such text to its idents again, without
 * touching the disk or keeping state between calls. Points written by hand or made by navaids go
 * through routeFile in order, and firstWords recovers that order for comparison.
 */
#include "legtune/tests/plan_fixture.h"

#include <sstream>

#include "common/plan/work_files.h"
#include "common/text/strfmt.h"
#include "common/text/text_lines.h"

namespace plan_fixture {

std::string endpointFile() {
  return "KFIX FIXTURE FIELD                                 FIXTON                     CA\r\n"
         "KFIX FIX  38.5000 121.5000  15    25 122.80\r\n"
         "KSAC SACRAMENTO EXECUTIVE                          SACRAMENTO                 CA\r\n"
         "KSAC SAC  38.5125 121.4933  15    24 119.45\r\n";
}

std::string routeFile(const std::vector<Point>& points) {
  std::string text;
  for (const Point& p : points) {
    // The position follows from the ident, so a point's line is the same in every route.
    int code = 0;
    // N01 gives 76495, so latitude 38 + 0.59 and longitude 121 - 0.44. Five-letter idents stay far
    // below the int limit.
    for (char c : p.ident) code = code * 31 + static_cast<unsigned char>(c);
    common::Waypoint w;
    w.ident = p.ident;
    w.latitude = 38.0f + 0.01f * static_cast<float>(code % 97);
    w.longitude = 121.0f - 0.01f * static_cast<float>(code % 89);
    w.navFlag = p.flag;
    if (p.ident.size() == 5) {
      w.form = common::WaypointForm::Intersection;
      w.fixType = "RP";
      w.description = "FIXTURE";
    } else {
      w.frequency = 113.5f;
      w.name = "FIXTURE";
      w.state = "CA";
      w.navType = "VORTAC";
      w.navClass = 'H';
      w.magVar = 15;
    }
    common::appendLine(text, common::formatWaypoint(w));
  }
  return text;
}

// The letter runs out after Z99, so n may be at most 1299; zero gives an empty list.
std::vector<Point> navaids(int n) {
  std::vector<Point> points;
  // N01 to N99, then O00 on: idents of 3 characters, as navaids have.
  for (int i = 1; i <= n; ++i) points.push_back({common::strfmt("%c%02d", 'N' + i / 100, i % 100)});
  return points;
}

std::vector<std::string> firstWords(const std::string& file) {
  std::vector<std::string> words;
  std::istringstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words_in(line);
    std::string word;
    // A blank line yields no word and is skipped, and the carriage return counts as whitespace, so
    // it never sticks to an ident.
    if (words_in >> word) words.push_back(word);
  }
  return words;
}

}  // namespace plan_fixture
