/*
 * Builds location and index files in memory, runs the visible-point passes over them and compares
 * what reaches the callback with the on-screen list. Airports are read once per latitude row, each
 * from an indexed cell westward; navaids are read in a single pass northward. Both passes rely on
 * the order of records in the file, so the builders must lay records out as the passes expect.
 * Other cases cover views at the eastern edge, more points than the list holds, and damaged data.
 */
#include "mapdeck/core/visible_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace mapdeck {
namespace {

// Also holds the navaids further down, which need the same three values. Longitudes are degrees
// west and positive.
struct Airport {
  std::string ident;
  float lat, lon;
};

// apt.loc and apt.ldx as the data builder lays them out: an empty first line, airports by
// whole latitude degree then longitude, the offset of each cell's first airport. Every row
// ends far west of the views with an airport "Znn", as the national rows do.
struct AirportFiles {
  // The leading empty line puts the first record at offset 2, so no real airport has offset 0, the
  // value an unfilled index cell reads as.
  std::string loc = "\r\n", ldx;
  explicit AirportFiles(std::vector<Airport> airports) {
    // At 110 west these airports are beyond the views tested, so reading a row stops there instead
    // of running into the next one.
    for (int row = 23; row <= 49; ++row)
      airports.push_back({std::string("Z").append(std::to_string(row)), row + 0.5f, 110.0f});
    // Latitude is compared by whole degree only. Within a row the order is by longitude, east to
    // west, whatever the fraction of the latitude; sorting by full latitude would scatter a cell's
    // airports and make its offset useless.
    std::sort(airports.begin(), airports.end(), [](const Airport& a, const Airport& b) {
      const int da = static_cast<int>(a.lat), db = static_cast<int>(b.lat);
      return da != db ? da < db : a.lon < b.lon;
    });
    std::map<std::pair<int, int>, std::size_t> first;
    for (const Airport& a : airports) {
      // The size before the line is appended is the offset where that line starts. try_emplace
      // leaves an existing cell alone, so the cell keeps the offset of its first airport.
      first.try_emplace({static_cast<int>(a.lat), static_cast<int>(a.lon)}, loc.size());
      char line[80];
      std::snprintf(line, sizeof line, "%-4s %8.4f %9.4f 0 0 3000\r\n", a.ident.c_str(), a.lat,
                    a.lon);
      loc += line;
    }
    for (const auto& [cell, offset] : first)
      ldx.append(std::to_string(cell.first))
          .append(" ")
          .append(std::to_string(cell.second))
          .append(" ")
          .append(std::to_string(offset))
          .append("\r\n");
  }
};

// Returns the idents sorted by name, so expectations need not follow file order. The comparison
// with the list comes before the sort, because entries must match the callbacks one by one in the
// order they were made.
std::vector<std::string> visibleAirports(const AirportFiles& files, int viewLat, int viewLon) {
  const aerodata::MemorySource loc(files.loc), ldx(files.ldx);
  const AirportCellIndex index = readAirportCellIndex(ldx);
  ChartView view;
  view.viewLat = viewLat;
  view.viewLon = viewLon;
  setViewBounds(view);
  OnScreenAirports list;
  std::vector<std::string> seen;
  forEachVisibleAirport(
      loc, index, view, list, [&](const AirportLocation& a, platform::graphics::Point p) {
        seen.push_back(a.ident);
        // The pixel by the formula in exact arithmetic: 200 * lon of a float is exact.
        EXPECT_EQ(p.x,
                  static_cast<int>(std::floor((viewLon * 200.0L + 520) - 200.0L * a.longitude)))
            << a.ident;
        EXPECT_EQ(p.y, static_cast<int>(std::floor((viewLat * 200.0L + 440) - 200.0L * a.latitude)))
            << a.ident;
      });
  EXPECT_EQ(list.count, static_cast<int>(seen.size()));
  for (int i = 0; i < list.count; ++i) EXPECT_EQ(list.entries[i].ident, seen[i]);
  std::sort(seen.begin(), seen.end());
  return seen;
}

TEST(VisibleAirports, EveryRowOfTheViewAndNothingOutsideIt) {
  // IN1 and IN2 sit exactly on the limits of the view, and OUT1 to OUT4 each miss one limit by
  // 0.0001 degree. FAR2 lies east of the starting cell 72, and SOUT and NRTH lie in rows 38 and
  // 43, outside the four rows 39 to 42 that are read.
  const AirportFiles files({
      {"IN1", 39.85f, 72.55f},
      {"IN2", 42.1f, 75.45f},
      {"IN3", 40.75f, 74.25f},
      {"IN4", 41.5f, 73.0f},
      {"OUT1", 39.8499f, 74.0f},
      {"OUT2", 42.1001f, 74.0f},
      {"OUT3", 41.0f, 75.4501f},
      {"OUT4", 41.0f, 72.5499f},
      {"FAR1", 40.5f, 90.0f},
      {"FAR2", 41.2f, 66.5f},
      {"SOUT", 38.5f, 74.0f},
      {"NRTH", 43.5f, 74.0f},
      {"IN5", 39.9f, 75.2f},
  });
  // Each row is read from the view's eastern cell westward; the row's far west ends it.
  EXPECT_EQ(visibleAirports(files, 40, 73),
            (std::vector<std::string>{"IN1", "IN2", "IN3", "IN4", "IN5"}));
}

TEST(VisibleAirports, EmptyCellsAreReadThroughTheBackFill) {
  // The view's eastern cells (40, 72) and (41, 72) are empty: the rows start at the next
  // airports west of them.
  const AirportFiles files({{"EAST", 40.5f, 70.0f},
                            {"WEST", 40.5f, 75.2f},
                            {"NEXT", 41.5f, 68.0f},
                            {"IN", 41.5f, 74.0f}});
  // Row 40 starts at cell 75 and row 41 at cell 74, so EAST and NEXT, which precede them in the
  // file, are not read at all.
  EXPECT_EQ(visibleAirports(files, 40, 73), (std::vector<std::string>{"IN", "WEST"}));
}

TEST(VisibleAirports, TheEasternmostViewsReadFromCell67) {
  // Cell 66 comes before cell 67 in the file: a view at 67 starts past it, as at 68.
  const AirportFiles files({{"C66", 45.5f, 66.9f}, {"C67", 45.5f, 67.8f}, {"C68", 45.5f, 68.2f}});
  // The eastern limit here is 67 - 0.45 = 66.55, so C66 at 66.9 is within the bounds and missing
  // only because reading starts at cell 67.
  EXPECT_EQ(visibleAirports(files, 44, 67), (std::vector<std::string>{"C67", "C68"}));
  EXPECT_EQ(visibleAirports(files, 44, 68), (std::vector<std::string>{"C67", "C68"}));
}

// Writes navaids in the order given, so the caller must list them by rising latitude. The index is
// appended to ldx; with indexEveryDegree false the entry for degree 39 is left out.
std::string navaidFile(const std::vector<Airport>& navaids, std::string& ldx,
                       bool indexEveryDegree) {
  std::string loc;
  std::map<int, std::size_t> first;
  for (const Airport& n : navaids) {
    first.try_emplace(static_cast<int>(n.lat), loc.size());
    char line[80];
    std::snprintf(line, sizeof line, "%-3s %8.4f %9.4f -12\r\n", n.ident.c_str(), n.lat, n.lon);
    loc += line;
  }
  for (const auto& [degree, offset] : first)
    if (indexEveryDegree || degree != 39)
      ldx += std::to_string(degree) + " " + std::to_string(offset) + "\r\n";
  return loc;
}

TEST(VisibleNavaids, OnePassFromTheRowBelowTheViewToItsTop) {
  const std::vector<Airport> navaids = {
      {"AAA", 38.2f, 74.0f},  {"BBB", 39.9f, 74.0f}, {"CCC", 40.5f, 80.0f}, {"DDD", 41.0f, 72.55f},
      {"EEE", 42.1f, 75.45f}, {"FFF", 42.2f, 74.0f}, {"GGG", 43.0f, 74.0f}};
  // The pass for view 40 starts at degree 39. With the entry it begins at BBB; without it the
  // offset is 0 and it begins at AAA, which the latitude check skips. CCC is too far west, and FFF
  // at 42.2 ends the pass before GGG.
  for (bool indexed : {true, false}) {
    std::string ldx;
    const std::string locText = navaidFile(navaids, ldx, indexed);
    const aerodata::MemorySource loc(locText), ldxBytes(ldx);
    ChartView view;
    view.viewLat = 40;
    view.viewLon = 73;
    setViewBounds(view);
    OnScreenNavaids list;
    std::vector<std::string> seen;
    forEachVisibleNavaid(
        loc, readNavaidLatIndex(ldxBytes), view, list,
        [&](const NavaidLocation& n, platform::graphics::Point) { seen.push_back(n.ident); });
    EXPECT_EQ(seen, (std::vector<std::string>{"BBB", "DDD", "EEE"}))
        << (indexed ? "indexed" : "degree 39 absent");
  }
}

TEST(VisibleNavaids, MoreThanTheListHoldsAreStillHandedOn) {
  std::string loc;
  for (int i = 0; i < 130; ++i)
    loc.append("N")
        .append(std::to_string(i % 100))
        .append(" 41.0 ")
        .append(std::to_string(73 + i * 0.01))
        .append(" 0\n");
  // With an empty index every degree reads as offset 0, so the pass starts at the top of the text.
  const aerodata::MemorySource bytes(loc), ldx("");
  ChartView view;
  view.viewLat = 40;
  view.viewLon = 73;
  setViewBounds(view);
  OnScreenNavaids list;
  int calls = 0;
  forEachVisibleNavaid(bytes, readNavaidLatIndex(ldx), view, list,
                       [&](const NavaidLocation&, platform::graphics::Point) { ++calls; });
  EXPECT_EQ(calls, 130);
  // All 130 lie in view, at 41.0 north and 73.00 to 74.29 west. The list stops at 100 entries, but
  // the action still runs for the rest.
  EXPECT_EQ(list.count, 100);
}

TEST(VisibleAirports, DamagedFilesEndThePassesWithoutHarm) {
  // The explicit length 22 keeps the two NULs after the 20 visible characters. 1e40 is beyond the
  // range of a float.
  const std::string damaged[] = {"KAAA 40.5",
                                 "KAAA 40.5 74.0 0 0\r\n",
                                 "KAAA x 74 0 0 0\r\nKBBB 40.5 74 0 0 0\r\n",
                                 std::string(5000, 'K'),
                                 std::string("KAAA 40.5 74.0 0 0 0\0\0", 22),
                                 "KAAA 1e40 74.0 0 0 0\r\n"};
  // The view starts its rows at column 72. Row 39 gets 2147483647 and row 40 gets 999999 from
  // column 73, both past the end of the texts; row 41 gets 3 from column 74, the middle of an
  // ident, and row 42 has that 3 carried over.
  const aerodata::MemorySource ldx("40 74 0\r\n40 73 999999\r\n41 74 3\r\n39 72 2147483647\r\n");
  for (const std::string& text : damaged) {
    const aerodata::MemorySource loc(text);
    ChartView view;
    view.viewLat = 40;
    view.viewLon = 73;
    setViewBounds(view);
    OnScreenAirports list;
    int calls = 0;
    forEachVisibleAirport(loc, readAirportCellIndex(ldx), view, list,
                          [&](const AirportLocation&, platform::graphics::Point) { ++calls; });
    // Four rows are read and no text holds more than two records, so eight calls are the most that
    // can come.
    EXPECT_LE(calls, 8);
  }
}

}  // namespace
}  // namespace mapdeck
