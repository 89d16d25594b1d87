// hardlog run as the shell runs it, with no terminal, printing to a file target: the pages,
// their control bytes, the departure clock, the fuel check, print.set and the file errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/plan/work_files.h"
#include "hardlog/tests/print_plans.h"
#include "tests/support/box_lines.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

using printplans::cp437Bytes;
using printplans::figures;
using printplans::kTarget;
using printplans::writeMeridianPlan;
using printplans::writePrinterSetting;
using printplans::writeThreeLegPlan;

namespace {

constexpr int kPrinted = 1;

ProgramRun hardlog(const std::vector<std::string>& args) {
  writePrinterSetting();
  return runProgram("hardlog", args, "", 10000);
}

std::string printed() { return ScratchDir::read(kTarget); }

std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0, end;
  while ((end = bytes.find("\r\n", start)) != std::string::npos) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  lines.push_back(bytes.substr(start));  // what follows the last line end
  return lines;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

const std::string kTitle = "\x0f" + std::string(56, ' ') + "SKYFARER FLIGHT PLAN";
const std::string kTop =
    "╔═════════════════════════╦══════════╦═══════╦══════════╦═════╦════════╦═══════╦═══════╦══════"
    "═╦═══════╦═══════════════════════════╗";
const std::vector<std::string> kHeadings = {
    "║                         ║COORDINATE║       ║  FUEL    ║ MAG ║DISTANCE║ TIME  ║ SPEED "
    "║ARRIVAL║ WINDS ║                           ║",
    "║           FROM          ║LATTITUDE ║ IDENT ║ THIS LEG ║ CRS ║  LEG   ║  LEG  ║  EST  ║  EST "
    " ║  DIR  ║            TO             ║",
    "║                         ║LONGITUDE ║ FREQ. ║ REMAIN   ║ HDG ║  REM   ║  REM  ║  ACT  ║  ACT "
    " ║  VEL  ║                           ║",
};
const std::string kSeparator =
    "╠═════════════════════════╬══════════╬═══════╬══════════╬═════╬════════╬═══════╬═══════╬══════"
    "═╬═══════╬═══════════════════════════╣";
const std::string kBottom =
    "╚═════════════════════════╩══════════╩═══════╩══════════╩═════╩════════╩═══════╩═══════╩══════"
    "═╩═══════╩═══════════════════════════╝";

// The three-leg plan, worked by hand: a 20-knot headwind on legs 0 and 1 (the second from
// a -1 entry under a new direction) gives 100 knots, 36 minutes and 6.0 fuel; leg 2
// has no wind entry and flies calm. Leg 0 takes the origin's variation, leg 1 the navaid's,
// leg 2 (from an intersection) the destination's.
std::vector<std::string> threeLegRows(const std::string& arrival0, const std::string& arrival1,
                                      const std::string& arrival2) {
  return {
      "║ ALBUQUERQUE INTL SUNPOR ║          ║ KABQ  ║      6.0 ║  10 ║   60.0 ║  0:36 ║  100  ║ " +
          arrival0 + " ║   10  ║ SANTA FE, NM              ║",
      "║ ALBUQUERQUE NM          ║          ║118.10 ║     54.0 ║  10 ║  120.0 ║  1:06 ║       ║    "
      "   ║   20  ║ VORTAC-H   VAR: 12W       ║",
      kSeparator,
      "║ SANTA FE, NM            ║  36 00.0 ║ SAF   ║      6.0 ║  12 ║   60.0 ║  0:36 ║  100  ║ " +
          arrival1 + " ║   12  ║ ALIRE (RPRTING PNT)       ║",
      "║ VORTAC-H   VAR: 12W     ║ 106 00.0 ║116.10 ║     48.0 ║  12 ║   60.0 ║  0:30 ║       ║    "
      "   ║   20  ║ SAF R010/20               ║",
      kSeparator,
      "║ ALIRE (RPRTING PNT)     ║  37 00.0 ║       ║      5.0 ║  10 ║   60.0 ║  0:30 ║  120  ║ " +
          arrival2 + " ║    0  ║ DENVER INTL               ║",
      "║ SAF R010/20             ║ 106 00.0 ║       ║     43.0 ║  10 ║    0.0 ║  0:00 ║       ║    "
      "   ║    0  ║ DENVER CO                 ║",
  };
}

std::string firstPage(const std::string& summary, const std::vector<std::string>& rows) {
  std::vector<std::string> lines = {"\f" + kTitle,
                                    std::string(66 - summary.size() / 2, ' ') + summary, kTop};
  lines.insert(lines.end(), kHeadings.begin(), kHeadings.end());
  lines.push_back(kSeparator);
  lines.insert(lines.end(), rows.begin(), rows.end());
  lines.push_back(kBottom);
  return cp437Bytes(joined(lines)) + "\x12";
}

TEST(HardlogPage, ThreeLegsByteForByte) {
  ScratchDir dir;
  writeThreeLegPlan({{"KABQ", 10, 20}, {"SAF", 12, -1}});
  ProgramRun run = hardlog(figures("!"));
  ASSERT_EQ(run.status, kPrinted) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(printed(), firstPage("KABQ  to KDEN   DISTANCE = 180.0 TIME =  1:42  FUEL REQUIRED "
                                 "17.0 GAL FUEL ON BOARD 60.0 GAL",
                                 threeLegRows("_____", "_____", "_____")));
}

TEST(HardlogPage, DirectFlightIsOneLegFromOriginToDestination) {
  ScratchDir dir;
  writeMeridianPlan(1, 1.0, {{"KABQ", 0, 0}});
  ASSERT_EQ(hardlog(figures("!")).status, kPrinted);
  EXPECT_EQ(
      printed(),
      firstPage(
          "KABQ  to KDEN   DISTANCE = 60.0 TIME =  0:30  FUEL REQUIRED 5.0 GAL FUEL ON BOARD 60.0 "
          "GAL",
          {"║ ALBUQUERQUE INTL SUNPOR ║          ║ KABQ  ║      5.0 ║  10 ║   60.0 ║  0:30 ║  120  "
           "║ _____ ║    0  ║ DENVER INTL               ║",
           "║ ALBUQUERQUE NM          ║          ║118.10 ║     55.0 ║  10 ║    0.0 ║  0:00 ║       "
           "║       ║    0  ║ DENVER CO                 ║"}));
}

// Each arrival is the departure plus the minutes flown so far (36, 72 and 102) to the nearest
// one, so the last one is the departure plus the flight time; the clock wraps at midnight.
TEST(HardlogPage, ArrivalClockAcrossMidnight) {
  struct Case {
    const char* departure;
    const char* arrivals[3];
  } cases[] = {
      {"2350", {" 0:26", " 1:02", " 1:32"}},  {"1430", {"15:06", "15:42", "16:12"}},
      {"14:30", {"15:06", "15:42", "16:12"}}, {"9:05", {" 9:41", "10:17", "10:47"}},
      {"0000", {" 0:36", " 1:12", " 1:42"}},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    writeThreeLegPlan({{"KABQ", 10, 20}, {"SAF", 12, -1}});
    ASSERT_EQ(hardlog(figures(c.departure)).status, kPrinted);
    EXPECT_EQ(printed(), firstPage("KABQ  to KDEN   DISTANCE = 180.0 TIME =  1:42  FUEL REQUIRED "
                                   "17.0 GAL FUEL ON BOARD 60.0 GAL",
                                   threeLegRows(c.arrivals[0], c.arrivals[1], c.arrivals[2])))
        << c.departure;
  }
}

// Six legs of 10.9 minutes: each prints 0:11, the total 1:05, within half a minute a leg of
// their sum; the arrivals are the departure plus the time flown so far, the last one the
// departure plus the total (cut, the legs printed 0:10 and the arrivals fell early).
TEST(HardlogPage, LegTimesAddUpAndTheLastArrivalIsTheDepartureAndTheTotal) {
  ScratchDir dir;
  writeMeridianPlan(6, 10.9 * 2 / 60);
  ASSERT_EQ(hardlog(figures("1000")).status, kPrinted);
  std::vector<std::string> lines = linesOf(printed());
  EXPECT_NE(lines[1].find("TIME =  1:05"), std::string::npos) << lines[1];
  const char* arrivals[] = {"10:11", "10:22", "10:33", "10:44", "10:55", "11:05"};
  int legMinutes = 0;
  for (int leg = 0; leg < 6; ++leg) {
    const std::string row = plain(lines[7 + 3 * leg]);
    EXPECT_EQ(row.substr(71, 9), "|  0:11 |") << leg;
    EXPECT_EQ(row.substr(88, 7), " " + std::string(arrivals[leg]) + " ") << leg;
    int hours = 0, minutes = 0;
    ASSERT_EQ(std::sscanf(row.substr(72, 6).c_str(), "%d:%d", &hours, &minutes), 2) << row;
    legMinutes += hours * 60 + minutes;
  }
  EXPECT_LE(std::abs(legMinutes - 65), 6 / 2);
}

// What is no time of day is refused before anything reaches the printer.
TEST(HardlogPage, DepartureThatIsNoTimeOfDayIsRefused) {
  for (const char* departure : {"25:00", "1460", "abc", "2359x", "0"}) {
    ScratchDir dir;
    writeThreeLegPlan({{"KABQ", 10, 20}, {"SAF", 12, -1}});
    ScratchDir::write("print.set", "27 64\n");
    ProgramRun run = hardlog(figures(departure));
    EXPECT_EQ(run.status, 255) << departure;
    EXPECT_EQ(run.err, std::string("Unreasonable value Dep Time = ") + departure + "\n");
    EXPECT_FALSE(ScratchDir::exists(kTarget)) << departure;
  }
}

// The direct flight of 30 minutes burns 4.98 at 9.96 per hour; the warning follows the excess
// on board.
TEST(HardlogPage, FuelWarningsAtTheirLimits) {
  struct Case {
    const char* amount;
    const char* rate;
    const char* summaryEnd;
  } cases[] = {
      {"4", "9.96", "FUEL ON BOARD 4.0 GAL ** INADEQUATE FUEL FOR TRIP **"},
      {"5", "9.96", "FUEL ON BOARD 5.0 GAL ** INADEQUATE FUEL FOR VFR **"},  // excess 0.02: not
                                                                             // short for the trip
      {"9", "9.96", "FUEL ON BOARD 9.0 GAL ** INADEQUATE FUEL FOR VFR **"},  // 4.02 < 4.98
      {"10", "9.96",
       "FUEL ON BOARD 10.0 GAL ** INADEQUATE FUEL FOR IFR **"},  // 5.02: 30 minutes, not 45
      {"12", "9.96", "FUEL ON BOARD 12.0 GAL ** INADEQUATE FUEL FOR IFR **"},  // 7.02 < 7.47
      {"13", "9.96", "FUEL ON BOARD 13.0 GAL"},                                // 8.02
      {"0", "0",
       "FUEL REQUIRED 0.0 GAL FUEL ON BOARD 0.0 GAL ** INADEQUATE FUEL FOR TRIP **"},  // exactly
                                                                                       // equal
      {"1", "0", "FUEL REQUIRED 0.0 GAL FUEL ON BOARD 1.0 GAL"},
      {"1500", "10", "FUEL ON BOARD 1500.0 GAL"},  // as entered, no cap
      {"240", "10", "FUEL ON BOARD 240.0 GAL"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    writeMeridianPlan(1);
    ASSERT_EQ(hardlog(figures("!", c.amount, c.rate)).status, kPrinted);
    std::string summary = linesOf(printed())[1];
    EXPECT_EQ(summary.substr(summary.size() - std::string(c.summaryEnd).size()), c.summaryEnd)
        << c.amount;
    EXPECT_EQ(summary.find_first_not_of(' '),
              66 - (summary.size() - summary.find_first_not_of(' ')) / 2)
        << "centred in 132: " << summary;
  }
}

// A 141-knot wind on the nose of leg SAF-ALIRE at 120 knots: the leg prints no ground speed,
// time, fuel or arrival, the later arrivals and the fuel after it are unknown, and the
// summary names the leg where its time and fuel would be.
TEST(HardlogPage, ALegIntoAWindAboveTheAirspeedIsNamedAndPrintsNoGroundSpeed) {
  ScratchDir dir;
  writeThreeLegPlan({{"KABQ", 0, 0}, {"SAF", 12, 141}, {"ALIRE", 0, 0}});
  ASSERT_EQ(hardlog(figures("1430")).status, kPrinted);
  std::vector<std::string> lines = linesOf(printed());
  const std::string summary =
      "KABQ  to KDEN   DISTANCE = 180.0 TIME = WIND>TAS  FUEL REQUIRED WIND>TAS FUEL ON BOARD "
      "60.0 GAL ** WIND>TAS ON LEG SAF-ALIRE **";
  EXPECT_EQ(lines[1], std::string(66 - summary.size() / 2, ' ') + summary);
  EXPECT_EQ(plain(lines[7]).substr(45, 72),
            "|      5.0 |  10 |   60.0 |  0:30 |  120  | 15:00 |    0  | SANTA FE, NM");
  EXPECT_EQ(plain(lines[8]).substr(45, 56),
            "|     55.0 |  10 |  120.0 |   --- |       |       |    0");
  EXPECT_EQ(plain(lines[10]).substr(45, 72),
            "| WIND>TAS |  12 |   60.0 | W>TAS | W>TAS | W>TAS |   12  | ALIRE (RPRTI");
  EXPECT_EQ(plain(lines[11]).substr(45, 56),
            "|      --- |  12 |   60.0 |  0:30 |       |       |  141");
  EXPECT_EQ(plain(lines[13]).substr(45, 72),
            "|      5.0 |  10 |   60.0 |  0:30 |  120  |   --- |    0  | DENVER INTL ");
  EXPECT_EQ(plain(lines[14]).substr(45, 56),
            "|      --- |  10 |    0.0 |  0:00 |       |       |    0");
  ASSERT_EQ(lines.size(), 17u);
  for (size_t i = 2; i <= 15; ++i) EXPECT_EQ(lines[i].size(), 132u) << i;
}

TEST(HardlogPage, PoundsArePrintedAsEntered) {
  ScratchDir dir;
  writeMeridianPlan(1);
  std::vector<std::string> args = {"4500", "120", "240", "P", "80", "500", "60", "!"};
  ASSERT_EQ(hardlog(args).status, kPrinted);
  std::vector<std::string> lines = linesOf(printed());
  EXPECT_NE(lines[1].find("FUEL REQUIRED 30.0 LB FUEL ON BOARD 240.0 LB"), std::string::npos)
      << lines[1];
  EXPECT_EQ(plain(lines[7]).substr(45, 12), "|     30.0 |");
  EXPECT_EQ(plain(lines[8]).substr(45, 12), "|    210.0 |");
}

struct PageLayout {
  size_t pages = 0;
  std::vector<int> legsPerPage;
  bool summaryOnFirstOnly = true;
  bool everyLineIs132 = true;
};

// Splits the job at its form feeds and checks each page's frame.
PageLayout layoutOf(const std::string& job) {
  PageLayout layout;
  size_t at = 0;
  EXPECT_EQ(job[0], '\f');
  while (at < job.size()) {
    size_t next = job.find('\f', at + 1);
    std::string page =
        job.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    at = next == std::string::npos ? job.size() : next;
    std::vector<std::string> lines = linesOf(page);
    const bool first = layout.pages == 0;
    EXPECT_EQ(lines[0], kTitle);
    size_t table = first ? 2 : 1;
    if (!first && lines[1].find("DISTANCE =") != std::string::npos)
      layout.summaryOnFirstOnly = false;
    EXPECT_EQ(lines[table], cp437Bytes(kTop));
    EXPECT_EQ(lines[table + 4], cp437Bytes(kSeparator));
    EXPECT_EQ(lines[lines.size() - 2], cp437Bytes(kBottom));
    EXPECT_EQ(lines.back(), "\x12") << "condensed print off after the bottom border";
    int legs = 0;
    for (size_t i = table + 5; i + 2 < lines.size(); i += 3) {
      ++legs;
      if (i + 3 < lines.size() - 2) {
        EXPECT_EQ(lines[i + 2], cp437Bytes(kSeparator)) << "page " << layout.pages;
      }
    }
    for (size_t i = table; i + 1 < lines.size(); ++i)
      if (lines[i].size() != 132) layout.everyLineIs132 = false;
    layout.legsPerPage.push_back(legs);
    ++layout.pages;
  }
  return layout;
}

TEST(HardlogPages, EighteenLegsThenSeventeenPerPage) {
  struct Case {
    int legs;
    std::vector<int> perPage;
  } cases[] = {
      {1, {1}},          {17, {17}},
      {18, {18}},      // fits the first page
      {19, {18, 1}},   // a second page with the title but no summary
      {35, {18, 17}},  // leg 34 is a multiple of 17 and the last: no empty page
      {36, {18, 17, 1}}, {150, {18, 17, 17, 17, 17, 17, 17, 17, 13}},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    writeMeridianPlan(c.legs, 0.1, {{"KABQ", 90, 15}});
    ProgramRun run = hardlog(figures("0700"));
    ASSERT_EQ(run.status, kPrinted) << run.err;
    PageLayout layout = layoutOf(printed());
    EXPECT_EQ(layout.legsPerPage, c.perPage) << c.legs << " legs";
    EXPECT_TRUE(layout.summaryOnFirstOnly) << c.legs;
    EXPECT_TRUE(layout.everyLineIs132) << c.legs;
  }
}

// The remaining values and the clock carry across a page break.
TEST(HardlogPages, RowsGoOnAcrossThePageBreak) {
  ScratchDir dir;
  writeMeridianPlan(19, 1.0, {});
  ASSERT_EQ(hardlog(figures("2350")).status, kPrinted);
  std::string job = printed();
  std::vector<std::string> second = linesOf(job.substr(job.rfind('\f') + 1));
  // Leg 18 starts at 53 N and ends 19 legs of 30 minutes after 23:50.
  EXPECT_EQ(plain(second[6]).substr(0, 38), "| SANTA FE, NM            |  53 00.0 |");
  EXPECT_EQ(plain(second[6]).substr(79, 17), "|  120  |  9:20 |");
  EXPECT_EQ(plain(second[7]).substr(45, 18),
            "|    -35.0 |  12 |");  // 60 - 19 * 5: short, with its sign
  EXPECT_EQ(plain(second[7]).substr(71, 9), "|  0:00 |");
}

TEST(HardlogPrintSet, SetUpBytesComeFirst) {
  struct Case {
    std::string text;
    std::string bytes;
  } cases[] = {
      {"27 64", "\x1b\x40"},
      {"27\r\n15\n\n  18 \t7\r\n", "\x1b\x0f\x12\x07"},
      {"256 511 -1 x 12x", std::string("\x00\xff\xff\x00\x0c", 5)},  // low bytes; no number is 0
      {"27\x01"
       "64 \x0b"
       "7\f8",
       "\x1b\x07\x08"},  // only white space ends a token
      {"", ""},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    ScratchDir::write("print.set", c.text);
    writeMeridianPlan(1);
    ASSERT_EQ(hardlog(figures()).status, kPrinted);
    std::string job = printed();
    EXPECT_EQ(job.substr(0, c.bytes.size() + 2), c.bytes + "\f\x0f") << c.text;
  }
}

TEST(HardlogFiles, MissingWorkFileEndsWithOnlyTheSetUpBytes) {
  for (const char* missing : {common::kEndpointFile, common::kWindFile, common::kRouteFile}) {
    ScratchDir dir;
    writeMeridianPlan(3);
    ScratchDir::write("print.set", "27 64\n");
    std::remove(missing);
    ProgramRun run = hardlog(figures());
    EXPECT_EQ(run.status, 255) << missing;
    EXPECT_EQ(run.err, std::string("Unable to open ") + missing + "\n");
    EXPECT_EQ(printed(), "\x1b\x40") << missing;
  }
  ScratchDir dir;  // and without print.set nothing reaches the printer
  writeMeridianPlan(3);
  std::remove(common::kRouteFile);
  EXPECT_EQ(hardlog(figures()).status, 255);
  EXPECT_FALSE(ScratchDir::exists(kTarget));
}

TEST(HardlogFiles, TooFewArgumentsPrintNothing) {
  ScratchDir dir;
  writeMeridianPlan(1);
  ProgramRun run = hardlog({"4500", "120", "60", "G", "80", "500", "10"});
  EXPECT_EQ(run.status, 255);
  EXPECT_NE(run.err.find("usage: hardlog"), std::string::npos);
  EXPECT_FALSE(ScratchDir::exists(kTarget));
}

// With no terminal the prompt and its reason go to standard error and each line of standard
// input is a key; at the end of the input the job is not waited for, and the status says it failed.
TEST(HardlogPrinter, UnwritableTargetWithoutTerminal) {
  ScratchDir dir;
  writeMeridianPlan(1);
  ScratchDir::write("blocker", "a regular file, so nothing can be created under it\n");
  writePrinterSetting("blocker/log.prn");
  ProgramRun run = runProgram("hardlog", figures(), "\n", 10000);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err,
            "Printer error.  Fix and hit any key\nfile blocker/log.prn: Not a directory\n"
            "Printer error.  Fix and hit any key\nfile blocker/log.prn: Not a directory\n"
            "The job was not printed: file blocker/log.prn: Not a directory\n");
}

// A bad settings file ends the run at once: one message, not even the set-up bytes printed.
TEST(HardlogPrinter, ABadSettingsFileIsRefusedBeforeAnything) {
  ScratchDir dir;
  writeMeridianPlan(1);
  ScratchDir::write("print.set", "27 64\n");
  ScratchDir::write("platform.cfg", std::string("printer = file ") + kTarget + "\nbad line\n");
  ProgramRun run = runProgram("hardlog", figures(), "", 10000);
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "platform.cfg line 2: \"bad line\" is not \"name = value\"\n");
  EXPECT_FALSE(ScratchDir::exists(kTarget));
}

// Run from a shell, a job that did not go says why on standard error, and the status
// says it failed.
TEST(HardlogPrinter, AFailedJobSaysWhyOnStandardError) {
  struct Case {
    const char* printer;
    const char* why;
  };
  for (const Case& c : {Case{"command /bin/false", "false exited with status 1"},
                        Case{"file /dev/full", "/dev/full: No space left on device"}}) {
    ScratchDir dir;
    writeMeridianPlan(3);
    ScratchDir::write("platform.cfg", std::string("printer = ") + c.printer + "\n");
    ProgramRun run = runProgram("hardlog", figures(), "", 10000);
    EXPECT_EQ(run.status, 255) << c.printer;
    EXPECT_EQ(run.err, std::string("The job was not printed: ") + c.why + "\n");
  }
}

// A printer value that names no target is refused at the start like a bad line, with the
// line named: no prompt that could never be answered.
TEST(HardlogPrinter, APrinterValueThatCannotWorkIsRefusedAtTheStart) {
  struct Case {
    const char* value;
    const char* error;
  };
  for (const Case& c : {Case{"pdff .", "printer = pdff: not cups, pdf, file or command"},
                        Case{"cups -d", "printer queue \"-d\" starts with '-'"},
                        Case{"command", "printer = command needs a program"}}) {
    ScratchDir dir;
    writeMeridianPlan(1);
    ScratchDir::write("print.set", "27 64\n");
    ScratchDir::write("platform.cfg", std::string("# the printer\nprinter = ") + c.value + "\n");
    ProgramRun run = runProgram("hardlog", figures(), "\n\n", 10000);
    EXPECT_EQ(run.status, 255) << c.value;
    EXPECT_EQ(run.err, std::string("platform.cfg line 2: ") + c.error + "\n");
  }
}

// print.set over its bound is refused with its name and nothing is printed.
TEST(HardlogPrintSet, OverTheBoundIsRefused) {
  ScratchDir dir;
  writeMeridianPlan(3);
  ScratchDir::write("print.set", std::string(64 * 1024, ' ') + "27\n");
  ProgramRun run = hardlog(figures());
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "print.set: larger than 64 KB\n");
  EXPECT_FALSE(ScratchDir::exists(kTarget));
}

}  // namespace
