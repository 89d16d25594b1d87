// logcalc run as the shell runs it, on plans written into a scratch directory.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <regex>
#include <set>

#include "common/plan/work_files.h"
#include "tests/support/box_lines.h"
#include "tests/support/full_disk.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

using common::Endpoint;
using common::formatWaypoint;
using common::kEndpointFile;
using common::kRouteFile;
using common::kWindFile;
using common::Waypoint;
using common::WaypointForm;
using common::WindEntry;
using common::writeEndpointFile;
using common::writeWindFile;

namespace {

// The tests plant an old file under this name to check that a failed run removes it.
const char* const kLog = "fplanout.$$$";

// Builds either end of the flight; the texts, position and elevation vary, the rest is fixed.
// Longitudes count west as positive. A magVar of -10 is added to the true course: KABQ to KDEN is
// about 18 true, so the log's rows expect 008. The ctaf of 118.1 comes back as 118.10 in the log.
Endpoint airport(const char* ident, const char* name, const char* city, float lat, float lon,
                 int elevation) {
  Endpoint e;
  e.ident = ident;
  e.name = name;
  e.city = city;
  e.state = "NM";
  e.fss = "ABQ";
  e.latitude = lat;
  e.longitude = lon;
  e.magVar = -10;
  e.elevation = elevation;
  e.ctaf = 118.1f;
  return e;
}

// Builds a VORTAC whose form is left at the default, unlike fix below. Its name is SANTA FE
// whatever the ident, so the rows show that name. Its magVar differs from the airports' -10 so
// that a leg's course tells whose variation was used: SAF to ALIRE is about 28 true and must read
// 016.
Waypoint navaid(const char* ident, float lat, float lon) {
  Waypoint w;
  w.ident = ident;
  w.latitude = lat;
  w.longitude = lon;
  w.frequency = 116.1f;
  w.name = "SANTA FE";
  w.state = "NM";
  w.navType = "VORTAC";
  w.navClass = 'H';
  w.magVar = -12;
  return w;
}

// Builds an intersection with no frequency and no variation set. Its ident and frequency cells are
// therefore expected blank, and the leg that leaves it has to take its variation from elsewhere.
Waypoint fix(const char* ident, float lat, float lon) {
  Waypoint w;
  w.form = WaypointForm::Intersection;
  w.ident = ident;
  w.latitude = lat;
  w.longitude = lon;
  w.fixType = "R ";
  w.description = "SAF R010/20";
  return w;
}

// Writes all three work files of a KABQ to KDEN plan, which tests then remove, overwrite or
// replace one at a time. An empty route still makes a route file, so it stands for a direct flight
// and not for a missing file. There may be fewer winds than legs. A failed ASSERT here returns
// from this helper alone; the calling test goes on.
void writePlan(const std::vector<Waypoint>& route, const std::vector<WindEntry>& winds) {
  std::string error;
  ASSERT_TRUE(writeEndpointFile(
      airport("KABQ", "ALBUQUERQUE INTL SUNPORT", "ALBUQUERQUE", 35.0402f, 106.6092f, 5355),
      airport("KDEN", "DENVER INTL", "DENVER", 39.8617f, 104.6731f, 5434), error));
  std::string lines;
  for (const Waypoint& w : route) lines += formatWaypoint(w) + "\r\n";
  ScratchDir::write(kRouteFile, lines);
  ASSERT_TRUE(writeWindFile(winds, error));
}

// Splits the log at CR LF and leaves the pairs out of the lines. For "ab\r\n" the pair is found at
// 2, "ab" is kept and start moves to 4, the size of the file. Text after the last CR LF is not
// returned, but leaves start short of the size and fails the check below.
std::vector<std::string> logLines() {
  std::string bytes = ScratchDir::read(kLog);
  std::vector<std::string> lines;
  size_t start = 0, end;
  while ((end = bytes.find("\r\n", start)) != std::string::npos) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
  return lines;
}

// A hang (a work file that never ends) fails the test after the time-out.
ProgramRun logcalc(std::vector<std::string> args = {"8500", "120", "60", "G", "80", "500", "9.5"}) {
  // The default arguments fly at 8500, above the origin's 5355, so the first leg holds a climb;
  // tests that pass 1500 stay below the field and have none. The third, fourth and seventh
  // arguments are the fuel amount, its unit and the fuel burnt in an hour. The limit is in
  // milliseconds.
  return runProgram("logcalc", args, "", 5000);
}

// The search resumes after the inserted text, which matters when that text holds the pattern
// itself: turning CR LF into CR CR LF would otherwise find the new CR LF again and never end. In
// "a\r\n" the match is at 1, and the next search starts at 4, the end. The pattern must not be
// empty, as that matches everywhere.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  // Adding to.size() steps over the replacement, whether it is longer or shorter than the pattern.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

TEST(Logcalc, DirectFlightHasTwoRowsAndADestinationWithoutLeg) {
  ScratchDir dir;
  writePlan({}, {{"KABQ", 0, 0}});
  ProgramRun run =
      logcalc({"1500", "120", "60", "G", "80", "500", "9.5"});  // below the field: no climb
  ASSERT_EQ(run.status, 0) << run.err;
  auto lines = logLines();
  // Three summary lines come first, then five for the head of the table (border, three rows,
  // rule). Each point takes two rows and a rule, but the last has no rule, and the bottom border
  // closes the table: 3 + 5 + 6 - 1 + 1 = 14.
  ASSERT_EQ(lines.size(), 3u + 5 + 3 * 2 - 1 + 1);
  // 303.6 NM at 120 knots take 2.53 hours, shown as 2:32, and at 9.5 an hour burn 24.0. That
  // leaves 36.0 of the 60.0 on board.
  EXPECT_EQ(lines[0], "From KABQ  to KDEN  Fuel Needed 24.0 GAL Fuel on Board 60.0 GAL");
  EXPECT_EQ(lines[1], "Route Distance 303.6NM     Flight Time  2:32");
  EXPECT_EQ(lines[2], std::string(79, ' '));
  // The table's lines are exactly 80 bytes wide; the summary above them is not held to that here.
  for (size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 80u) << i;
  EXPECT_EQ(plain(lines[3]),
            "+==========================+======+=======+=====+========+=======+=======+=====+");
  EXPECT_EQ(plain(lines[4]),
            "|                          | FUEL |       | MAG |  DIST  | TIME  | SPEED |     |");
  EXPECT_EQ(plain(lines[5]),
            "|        WAYPOINTS         | LEG  | IDENT | CRS |  LEG   |  LEG  |  EST  | ETA |");
  EXPECT_EQ(plain(lines[6]),
            "|                          | REM  | FREQ. | HDG |  REM   |  REM  |  ACT  | ATA |");
  EXPECT_EQ(plain(lines[8]),
            "| ALBUQUERQUE INTL SUNPORT | 24.0 | KABQ  | 008 |  303.6 | 02:32 |  120  |_____|");
  EXPECT_EQ(plain(lines[9]),
            "| ALBUQUERQUE              | 36.0 |118.10 | 008 |    0.0 | 00:00 |       |     |");
  // No leg leaves the destination, so its leg figures are zeros, while its fuel remaining is still
  // the 36.0 left on arrival.
  EXPECT_EQ(plain(lines[11]),
            "| DENVER INTL              |  0.0 | KDEN  | 000 |    0.0 | 00:00 |    0  |_____|");
  EXPECT_EQ(plain(lines[12]),
            "| DENVER                   | 36.0 |118.10 | 000 |    0.0 | 00:00 |       |     |");
  // The raw bytes are compared here, as plain() would turn both corners into the same '+'. 200 and
  // 188 are the lower left and lower right double corners of code page 437. The cast is needed
  // because a signed char would hold them as negative numbers.
  EXPECT_EQ(static_cast<unsigned char>(lines[13][0]), 200);
  EXPECT_EQ(static_cast<unsigned char>(lines[13][79]), 188);
}

// The fuel figures stay as entered, as the printed log takes them: no pounds turned into
// gallons, no cap on what is on board.
TEST(Logcalc, FuelInTheUnitEntered) {
  // P and Pounds come out as LB and G as GAL, while a small p is printed as it stands. The 2.53
  // hours burn 151.8 at 60 an hour and 25.3 at 10, so 240 leaves 88.2 or 214.7. The 1474.7 left of
  // 1500 loses its decimal and reads 1475.
  struct Case {
    const char* amount;
    const char* unit;
    const char* rate;
    const char* firstLine;
    const char* remaining;  // the origin row's fuel remaining cell
  } cases[] = {
      {"240", "P", "60", "From KABQ  to KDEN  Fuel Needed 151.8 LB Fuel on Board 240.0 LB",
       "| 88.2 "},
      {"245", "Pounds", "60", "From KABQ  to KDEN  Fuel Needed 151.8 LB Fuel on Board 245.0 LB",
       "| 93.2 "},
      {"1500", "G", "10", "From KABQ  to KDEN  Fuel Needed 25.3 GAL Fuel on Board 1500.0 GAL",
       "| 1475 "},
      {"240", "p", "10", "From KABQ  to KDEN  Fuel Needed 25.3 p Fuel on Board 240.0 p", "|214.7 "},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    writePlan({}, {});
    ProgramRun run = logcalc({"1500", "120", c.amount, c.unit, "80", "500", c.rate});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = logLines();
    EXPECT_EQ(lines[0], c.firstLine) << c.amount << " " << c.unit;
    // The name column takes the first 27 characters, so these seven are the bar and the six-wide
    // fuel cell of the origin's second row.
    EXPECT_EQ(plain(lines[9]).substr(27, 7), c.remaining) << c.amount << " " << c.unit;
  }
}

// The direct flight burns 25.2 at 10 an hour; the summary's third line is the printed log's
// fuel check, or blank.
TEST(Logcalc, FuelCheckOfThePrintedLog) {
  // At 10 an hour, 30 minutes need 5 and 45 minutes need 7.5. The amounts put what is left on each
  // side of both limits, and 25 does not even cover the trip.
  struct Case {
    const char* amount;
    const char* warning;
  } cases[] = {
      {"25", "** INADEQUATE FUEL FOR TRIP **"},
      {"30", "** INADEQUATE FUEL FOR VFR **"},  // 4.8 left, under 30 minutes
      {"32", "** INADEQUATE FUEL FOR IFR **"},  // 6.8 left, under 45 minutes
      {"33", ""},                               // 7.8 left
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    writePlan({}, {});
    ASSERT_EQ(logcalc({"1500", "120", c.amount, "G", "80", "500", "10"}).status, 0);
    const std::string line = logLines()[2];
    EXPECT_EQ(line.size(), 79u) << c.amount;
    // Cuts the padding off before comparing. On a blank line find_last_not_of gives npos, which
    // wraps to 0 when 1 is added, so the text is empty and matches the case without a warning.
    EXPECT_EQ(line.substr(0, line.find_last_not_of(' ') + 1), c.warning) << c.amount;
  }
}

// A shortage is no error: the run still ends with 0. Of 5 on board 24.0 are needed, and the cell
// shows the difference as -19.0, not as zero.
TEST(Logcalc, FuelShortOfTheTripGoesNegative) {
  ScratchDir dir;
  writePlan({}, {});
  ASSERT_EQ(logcalc({"1500", "120", "5", "G", "80", "500", "9.5"}).status, 0);
  EXPECT_EQ(plain(logLines()[9]).substr(27, 7), "|-19.0 ");
}

TEST(Logcalc, RouteRowsWithClimbWindsAndAnIntersection) {
  ScratchDir dir;
  // Three legs but two wind entries. A speed of -1 means that the speed of the entry before it
  // still holds.
  writePlan({navaid("SAF", 35.6156f, 106.0894f), fix("ALIRE", 36.5f, 105.5f)},
            {{"KABQ", 270, 20}, {"SAF", 300, -1}});  // the route is longer than the winds
  ProgramRun run = logcalc();
  ASSERT_EQ(run.status, 0) << run.err;
  auto lines = logLines();
  ASSERT_EQ(lines.size(), 3u + 5 + 3 * 4 - 1 + 1);
  // Leg 0 ends its climb (time-weighted mean heading, blended speed); leg 1 repeats the 20 knots
  // under a new direction; leg 2 has no wind entry and takes the variation of the destination.
  EXPECT_EQ(plain(lines[8]),
            "| ALBUQUERQUE INTL SUNPORT |  3.5 | KABQ  | 026 |   42.9 | 00:22 |  115  |_____|");
  // The second row of a point gives the heading and what remains after its leg: 60 less 3.5 is
  // 56.5, the route's 308.6 less 42.9 is 265.7, and the two later legs of 00:32 and 01:43 make
  // 02:15.
  EXPECT_EQ(plain(lines[9]),
            "| ALBUQUERQUE              | 56.5 |118.10 | 016 |  265.7 | 02:15 |       |     |");
  EXPECT_EQ(plain(lines[11]),
            "| SANTA FE          , NM   |  5.0 | SAF   | 016 |   60.3 | 00:32 |  114  |_____|");
  // Fuel is carried on unrounded. 56.5 less 5.0 would give 51.5, yet the row expects 51.4.
  EXPECT_EQ(plain(lines[12]),
            "| VORTAC-H                 | 51.4 |116.10 | 007 |  205.4 | 01:43 |       |     |");
  // With no wind the speed is the plain 120: 205.4 NM take 1.71 hours, or 01:43, and burn 16.3.
  EXPECT_EQ(plain(lines[14]),
            "| ALIRE (RPRTING PNT)      | 16.3 |       | 001 |  205.4 | 01:43 |  120  |_____|");
  EXPECT_EQ(plain(lines[15]),
            "| SAF R010/20              | 35.2 |       | 001 |    0.0 | 00:00 |       |     |");
  for (size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 80u) << i;
}

// A 141-knot wind on the nose at 120 knots on the leg SAF-ALIRE: the log shows no ground
// speed, time or fuel for it, nor totals; row 25 names the leg; the rows around it keep
// what they know (the time left after it, the fuel before it).
TEST(Logcalc, ALegIntoAWindAboveTheAirspeedIsNamedAndShowsNoGroundSpeed) {
  ScratchDir dir;
  // The leg from SAF has a magnetic course of 016, so a wind from 16 is dead ahead. The legs
  // before and after it can be flown.
  writePlan({navaid("SAF", 35.6156f, 106.0894f), fix("ALIRE", 36.5f, 105.5f)},
            {{"KABQ", 270, 20}, {"SAF", 16, 141}, {"ALIRE", 0, 0}});
  ProgramRun run = logcalc();
  // The run still succeeds and writes a log; the leg is reported on the error output.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "Wind above true airspeed on leg SAF-ALIRE: no ground speed\n");
  auto lines = logLines();
  ASSERT_EQ(lines.size(), 3u + 5 + 3 * 4 - 1 + 1);
  // Total fuel and time depend on the leg without a speed and give way to WIND>TAS. The distance
  // does not, and stays 308.6.
  EXPECT_EQ(lines[0], "From KABQ  to KDEN  Fuel Needed WIND>TAS Fuel on Board 60.0 GAL");
  EXPECT_EQ(lines[1], "Route Distance 308.6NM     Flight Time WIND>TAS");
  EXPECT_EQ(plain(lines[8]),
            "| ALBUQUERQUE INTL SUNPORT |  3.5 | KABQ  | 026 |   42.9 | 00:22 |  115  |_____|");
  // The fuel left after the first leg is known, but the time still to fly takes in the impossible
  // leg, so it is dashed.
  EXPECT_EQ(plain(lines[9]),
            "| ALBUQUERQUE              | 56.5 |118.10 | 016 |  265.7 |   --- |       |     |");
  EXPECT_EQ(plain(lines[11]),
            "| SANTA FE          , NM   |W>TAS | SAF   | 016 |   60.3 | W>TAS | W>TAS |_____|");
  // Here it is the other way round: the fuel left is lost from this leg on, while the time of the
  // one leg still ahead is known.
  EXPECT_EQ(plain(lines[12]),
            "| VORTAC-H                 |  --- |116.10 | 016 |  205.4 | 01:43 |       |     |");
  EXPECT_EQ(plain(lines[15]),
            "| SAF R010/20              |  --- |       | 001 |    0.0 | 00:00 |       |     |");
  for (size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 80u) << i;
  for (const std::string& line : lines) EXPECT_EQ(line.find("  0  |"), std::string::npos) << line;
}

// 149 waypoints and the two ends make 151 points, hence 3 + 5 + 453 - 1 + 1 = 461 lines. One more
// waypoint must be refused outright, not cut off.
TEST(Logcalc, LongestRouteGivesAllRows) {
  ScratchDir dir;
  std::vector<Waypoint> route;
  // Every third point is an intersection, so both kinds of route line occur. Each step moves the
  // position, so no leg has zero length.
  for (int i = 0; i < 149; ++i)
    route.push_back(i % 3 ? navaid("SAF", 35.1f + i * 0.03f, 106.5f - i * 0.01f)
                          : fix("ALIRE", 35.1f + i * 0.03f, 106.5f - i * 0.01f));
  writePlan(route, {{"KABQ", 200, 15}});
  ASSERT_EQ(logcalc().status, 0);
  EXPECT_EQ(logLines().size(), 3u + 5 + 3 * 151 - 1 + 1);

  route.push_back(navaid("SAF", 39, 105));
  writePlan(route, {});
  ProgramRun run = logcalc();
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "route$$$.$$$: more than 149 waypoints\n");
}

TEST(Logcalc, MissingFilesAreNamedInOrderAndLeaveNoLog) {
  // The files are looked for in the order endpoints, winds, route, and the first one missing is
  // the one named. With both endpoints and winds gone, the message speaks of origdest.$$$ alone.
  struct Case {
    std::vector<const char*> missing;
    const char* message;
  } cases[] = {
      {{kEndpointFile, kWindFile}, "Unable to open origdest.$$$\n"},
      {{kWindFile, kRouteFile}, "Unable to open planwind.$$$\n"},
      {{kRouteFile}, "Unable to open route$$$.$$$\n"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    writePlan({}, {});
    for (const char* name : c.missing) std::remove(name);
    // An old log is planted so that the check below proves its removal and not just that none was
    // written.
    ScratchDir::write(kLog, "old log");
    ProgramRun run = logcalc();
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.err, c.message);
    EXPECT_FALSE(ScratchDir::exists(kLog));  // the last plan's log is no log of this one
  }
}

TEST(Logcalc, MalformedFilesAreRefusedWithTheirLine) {
  struct Case {
    const char* file;
    // A std::string, not a C string, as one case holds a zero byte that must reach the file.
    std::string content;
    const char* message;
  } cases[] = {
      {kRouteFile, "SAF   35.6156 106.0894 Y 116.10 SANTA FE\r\n",
       "route$$$.$$$: line 1 cannot be read\n"},
      {kEndpointFile, "KABQ\r\n", "origdest.$$$: line 2 cannot be read\n"},
      {kWindFile, "KABQ 270\r\n", "planwind.$$$: line 1 cannot be read\n"},
      {kRouteFile, std::string("\x7f\x45\x4c\x46\x00\x01\x02", 7) + std::string(5000, '\xff'),
       "route$$$.$$$: line 1 cannot be read\n"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    writePlan({}, {});
    ScratchDir::write(c.file, c.content);
    ScratchDir::write(kLog, "old log");
    ProgramRun run = logcalc();
    EXPECT_EQ(run.status, 255) << c.file;
    EXPECT_EQ(run.err, c.message);
    EXPECT_FALSE(ScratchDir::exists(kLog));
  }
}

// On a full disk the log is whole or absent: neither part of this plan's nor the last plan's
// left for the viewer. The plan's own files stay as they were.
TEST(Logcalc, OnAFullDiskTheLogIsWholeOrAbsent) {
  struct Case {
    const char* what;
    const char* oldLog;  // nullptr: none
    // The bytes left free on the disk when logcalc starts.
    std::size_t room;
    bool written;
  } cases[] = {
      {"no room, a log of the last plan", "old log", 0, false},
      {"no room, no log yet", nullptr, 0, false},
      {"room for part of the log", "old log", 4096, false},
      {"room for the log", "old log", 64 * 1024, true},
  };
  std::vector<Waypoint> route;
  for (int i = 0; i < 20; ++i) route.push_back(navaid("SAF", 35.1f + i * 0.2f, 106.5f - i * 0.1f));
  const std::vector<WindEntry> winds = {{"KABQ", 270, 25}};
  // The log of a run with room, against which the written case is compared byte for byte. Twenty
  // waypoints make 22 points and 74 lines. The 71 table lines alone take 71 * 82 = 5822 bytes with
  // their CR LF, so 4096 bytes hold a part of it and 64 KB the whole.
  std::string wholeLog;
  {
    ScratchDir dir;
    writePlan(route, winds);
    ASSERT_EQ(logcalc().status, 0);
    wholeLog = ScratchDir::read(kLog);
    ASSERT_GT(wholeLog.size(), 4096u);  // more than the room of the partial case
  }
  for (const Case& c : cases) {
    ScratchDir dir;
    writePlan(route, winds);
    if (c.oldLog != nullptr) ScratchDir::write(kLog, c.oldLog);
    // Taken before the disk is filled, to show afterwards that the run left the plan's files
    // unchanged.
    const std::string plan = ScratchDir::read(kEndpointFile) + ScratchDir::read(kRouteFile) +
                             ScratchDir::read(kWindFile);
    // Set up after the plan is written, which needs the room, and destroyed before dir, being
    // declared later.
    FullDisk disk(dir.path());
    ASSERT_TRUE(disk.leaveRoom(c.room)) << c.what;
    ProgramRun run = logcalc();
    // All that the directory may hold afterwards. As the whole set is compared, a temporary file
    // left behind fails the test as surely as a partial log.
    std::set<std::string> names{kEndpointFile, kRouteFile, kWindFile};
    if (c.written) {
      EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
      EXPECT_EQ(ScratchDir::read(kLog), wholeLog) << c.what;
      names.insert(kLog);
    } else {
      EXPECT_EQ(run.status, 255) << c.what;
      EXPECT_EQ(run.err, "UNABLE TO WRITE fplanout.$$$\n") << c.what;
    }
    EXPECT_EQ(disk.names(), names) << c.what;
    EXPECT_EQ(ScratchDir::read(kEndpointFile) + ScratchDir::read(kRouteFile) +
                  ScratchDir::read(kWindFile),
              plan)
        << c.what;
  }
}

// The old log goes even when the arguments are refused and the plan itself is sound.
TEST(Logcalc, TooFewArgumentsIsAnError) {
  ScratchDir dir;
  writePlan({}, {});
  ScratchDir::write(kLog, "old log");
  ProgramRun run = logcalc({"8500", "120"});
  EXPECT_EQ(run.status, 255);
  EXPECT_NE(run.err.find("usage"), std::string::npos);
  EXPECT_FALSE(ScratchDir::exists(kLog));
}

TEST(Logcalc, AWorkFileThatIsNoRegularFileEndsItAtOnce) {
  struct Stand {
    const char* what;
    void (*make)(const char* name);
  } stands[] = {
      {"a FIFO", [](const char* name) { ASSERT_EQ(mkfifo(name, 0600), 0); }},
      {"a link to /dev/zero",
       [](const char* name) { std::filesystem::create_symlink("/dev/zero", name); }},
      {"a directory", [](const char* name) { std::filesystem::create_directory(name); }},
  };
  for (const Stand& stand : stands) {
    for (const char* file : {kEndpointFile, kWindFile, kRouteFile}) {
      ScratchDir dir;
      writePlan({navaid("SAF", 35.6156f, 106.0894f)}, {{"KABQ", 270, 20}});
      // The name must be free first, as mkfifo and create_symlink fail on one that exists.
      std::remove(file);
      stand.make(file);
      ScratchDir::write(kLog, "old log");
      ProgramRun run = logcalc();
      // Checked apart from the status, so that a hang can be told from a refusal with the wrong
      // code.
      EXPECT_FALSE(run.timedOut) << stand.what << " " << file;
      EXPECT_EQ(run.status, 255) << stand.what << " " << file;
      EXPECT_EQ(run.err, std::string(file) + ": not a regular file\n") << stand.what;
      EXPECT_FALSE(ScratchDir::exists(kLog)) << stand.what;  // a failed run leaves no log
    }
  }
}

// The C library's strtod would take all these spellings, with 0x1p3 as 8. The log must treat them
// as 0 instead: a rate of 0 needs 0.0 fuel, and an amount of nan is 0.0 on board. The run still
// succeeds.
TEST(Logcalc, FiguresThatAreNoNumbersReadAsZero) {
  struct Case {
    std::vector<std::string> args;
    const char* firstLine;
  } cases[] = {
      {{"1500", "120", "60", "G", "80", "500", "NAN"},
       "From KABQ  to KDEN  Fuel Needed 0.0 GAL Fuel on Board 60.0 GAL"},
      {{"1500", "120", "60", "G", "80", "500", "INF"},
       "From KABQ  to KDEN  Fuel Needed 0.0 GAL Fuel on Board 60.0 GAL"},
      {{"1500", "120", "60", "G", "80", "500", "-infinity"},
       "From KABQ  to KDEN  Fuel Needed 0.0 GAL Fuel on Board 60.0 GAL"},
      {{"1500", "120", "60", "G", "80", "500", "0x1p3"},
       "From KABQ  to KDEN  Fuel Needed 0.0 GAL Fuel on Board 60.0 GAL"},
      {{"0x10", "120", "nan", "G", "80", "500", "9.5"},
       "From KABQ  to KDEN  Fuel Needed 24.1 GAL Fuel on Board 0.0 GAL"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    writePlan({navaid("SAF", 35.6156f, 106.0894f)}, {{"KABQ", 270, 20}});
    ProgramRun run = logcalc(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = ScratchDir::read(kLog);
    EXPECT_EQ(logLines()[0], c.firstLine) << c.args[6];
    // The words are sought in the whole log and in the program's output, since a stray value could
    // surface in a cell other than the first line's.
    for (const char* word : {"nan", "inf", "NAN", "INF"}) {
      EXPECT_EQ(log.find(word), std::string::npos)
          << word << " with " << c.args[0] << " " << c.args[6];
      EXPECT_EQ((run.out + run.err).find(word), std::string::npos) << word;
    }
  }
}

TEST(Logcalc, WorkFilesWithAnyLineEndGiveTheSameLog) {
  ScratchDir dir;
  writePlan({navaid("SAF", 35.6156f, 106.0894f), fix("ALIRE", 36.5f, 105.5f)},
            {{"KABQ", 270, 20}, {"SAF", 300, -1}});
  ASSERT_EQ(logcalc().status, 0);
  const std::string expected = ScratchDir::read(kLog);
  const std::string files[] = {kEndpointFile, kWindFile, kRouteFile};
  // Each round converts these first contents, not the files as the round before left them.
  std::string original[3];
  for (int i = 0; i < 3; ++i) original[i] = ScratchDir::read(files[i]);
  for (const char* lineEnd : {"\n", "\r\r\n"}) {
    for (int i = 0; i < 3; ++i)
      ScratchDir::write(files[i], replaceAll(original[i], "\r\n", lineEnd));
    // Without this a run that wrote nothing would be compared with the log of the run before and
    // pass.
    std::remove(kLog);
    ProgramRun run = logcalc();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ScratchDir::read(kLog), expected) << testing::PrintToString(lineEnd);
  }
  EXPECT_EQ(replaceAll(expected, "\r\n", "").find('\r'), std::string::npos);  // no CR inside a line
}

}  // namespace
