/*
 * Prints the navigation log as a boxed table, page by page. printNavLog makes the texts of all
 * points once, opens each page with a form feed, the caller's hook and the header, and passes each
 * leg to legLines for its two lines. The remaining fuel, distance and time and the departure clock
 * are running values carried from leg to leg and across pages, so each leg must be printed once
 * and in order. Numbers that an unflyable leg may spoil go through figureText together with a
 * Figure that tells whether they are known.
 */
#include "hardlog/printed_log.h"

#include <string>
#include <vector>

#include "common/navlog/fuel_check.h"
#include "common/plan/fuel_unit.h"
#include "common/text/box_lines.h"
#include "common/text/strfmt.h"
#include "hardlog/departure_clock.h"
#include "hardlog/point_texts.h"
#include "platform/printer/control_codes.h"
#include "screen/console_ops.h"

using screen::PrintCentred;

using common::Figure;
using common::figureText;
using common::FlightParams;
using common::HoursMinutes;
using common::hoursMinutes;
using common::Leg;
using common::NavLog;
using common::PlanFiles;
using common::RowFigures;
using common::strfmt;
using platform::printer::kCondensedOff, platform::printer::kCondensedOn,
    platform::printer::kFormFeed;

namespace hardlog {

namespace {

using namespace common::box;

// The column widths below add up to 120, and the 12 vertical lines around them make 132. A change
// to one width needs the same change in the cell formats of pageHeader, rowStart and legLines.
constexpr int kPageWidth = 132;
// The inner widths of the table's eleven columns.
constexpr int kColumnWidths[] = {25, 10, 7, 10, 5, 8, 7, 7, 7, 7, 27};
// Leg i ends a page when it is a non-zero multiple of this (the first page has one more).
constexpr size_t kLegsPerPage = 17;

void border(std::FILE* out, char left, char joint, char right) {
  std::fputs((rule(kColumnWidths, left, joint, right) + "\r\n").c_str(), out);
}

void separator(std::FILE* out) { border(out, kLeftTee, kCross, kRightTee); }

// Closes the table and ends condensed print, which pageHeader turns on again for the next page.
// The last byte of the log is therefore the code that turns it off.
void bottomBorder(std::FILE* out) {
  border(out, kBottomLeft, kBottomTee, kBottomRight);
  std::fputc(kCondensedOff, out);
}

void centredLine(std::FILE* out, const std::string& text) {
  PrintCentred(out, text, kPageWidth);
  std::fputs("\r\n", out);
}

// With a leg the aircraft cannot fly, the trip has no time or fuel to check: the summary
// names the leg instead of the fuel warning.
std::string summary(const PlanFiles& plan, const std::vector<PointTexts>& points, const NavLog& log,
                    const FlightParams& params) {
  HoursMinutes total = hoursMinutes(log.totalMinutes);
  // One leg that cannot be flown spoils the time and the fuel of the whole trip, so both totals
  // take the same Figure. The distance does not depend on the wind and is printed as it is.
  const Figure totals = log.windAboveAirspeed ? Figure::WindAboveAirspeed : Figure::Known;
  const std::string fuelCheck =
      common::fuelWarning(params.fuelAmount, log.totalFuel, params.fuelRate);
  const std::string warning =
      log.windAboveAirspeed
          ? " ** " + std::string(common::kWindAboveAirspeed) + " ON LEG " +
                common::legName(plan, log, common::firstLegAboveAirspeed(log)) + " **"
          : (fuelCheck.empty() ? "" : " " + fuelCheck);
  const std::string unit = common::fuelUnitSuffix(params.fuelUnit);
  return strfmt("%s to %s  DISTANCE = %4.1f TIME = %s  FUEL REQUIRED %s FUEL ON BOARD %3.1f%s",
                points.front().identText.c_str(), points.back().identText.c_str(),
                log.totalDistanceNm,
                figureText(totals, 0, strfmt("%2d:%02d", total.hours, total.minutes)).c_str(),
                figureText(totals, 0, strfmt("%3.1f", log.totalFuel) + unit).c_str(),
                static_cast<double>(params.fuelAmount), unit.c_str()) +
         warning;
}

// Condensed print must be on before the title, as the lines are laid out for 132 columns. The
// three heading lines name what the two lines of each row hold: THIS LEG stands over REMAIN, CRS
// over HDG, and LEG over REM.
void pageHeader(std::FILE* out, const PlanFiles& plan, const std::vector<PointTexts>& points,
                const NavLog& log, const FlightParams& params, bool withSummary) {
  const char v = kVertical;
  std::fputc(kCondensedOn, out);
  centredLine(out, "SKYFARER FLIGHT PLAN");
  if (withSummary) centredLine(out, summary(plan, points, log, params));
  border(out, kTopLeft, kTopTee, kTopRight);
  std::fprintf(out, "%c%25s%cCOORDINATE%c%7s", v, "", v, v, "");
  std::fprintf(out, "%c  FUEL    %c MAG %cDISTANCE%c TIME  %c", v, v, v, v, v);
  std::fprintf(out, " SPEED %cARRIVAL%c WINDS %c%27s%c\r\n", v, v, v, "", v);
  std::fprintf(out, "%c           FROM          %cLATTITUDE %c", v, v, v);
  std::fprintf(out, " IDENT %c THIS LEG %c CRS %c  LEG   %c", v, v, v, v);
  std::fprintf(out, "  LEG  %c  EST  %c  EST  %c  DIR  %c", v, v, v, v);
  std::fprintf(out, "            TO             %c\r\n", v);
  std::fprintf(out, "%c%25s%cLONGITUDE %c", v, "", v, v);
  std::fprintf(out, " FREQ. %c REMAIN   %c HDG %c  REM   %c", v, v, v, v);
  std::fprintf(out, "  REM  %c  ACT  %c  ACT  %c  VEL  %c%27s%c\r\n", v, v, v, v, "", v);
}

// What is left after the legs printed so far; it starts at the fuel on board and the trip's total
// distance and time.
struct Remaining {
  double fuel, distance, time;
};

std::string timeText(double minutes) {
  HoursMinutes time = hoursMinutes(minutes);
  return strfmt("%2d:%02d", time.hours, time.minutes);
}

// The start of both lines of a row: the FROM texts, then fuel, course or heading, distance
// and time. identOrFreqCell: the ident after a blank, or the six characters of the frequency.
void rowStart(std::FILE* out, const std::string& text, const std::string& coordinate,
              const std::string& identOrFreqCell, Figure fuelFigure, double fuel, int degrees,
              double distance, Figure timeFigure, double minutes) {
  // Each cell fills its entry in kColumnWidths: the text takes a blank, 23 characters and a blank
  // for 25, the fuel a blank, 8 and a blank for 10. The ident cell has no blank of its own before
  // it, so that a six-character frequency still fits in 7.
  const char v = kVertical;
  std::fprintf(out, "%c %-23.23s ", v, text.c_str());
  std::fprintf(out, "%c %-8.8s %c%-6.6s ", v, coordinate.c_str(), v, identOrFreqCell.c_str());
  std::fprintf(out, "%c %s %c %3d ", v, figureText(fuelFigure, 8, strfmt("%8.1f", fuel)).c_str(), v,
               degrees);
  std::fprintf(out, "%c %6.1f %c %s ", v, distance, v,
               figureText(timeFigure, 5, timeText(minutes)).c_str());
}

// Changes left and clock for the legs that follow. The first line shows the leg's own figures, the
// second what remains after it.
void legLines(std::FILE* out, const Leg& leg, const RowFigures& figures, const PointTexts& from,
              const PointTexts& to, Remaining& left, std::optional<DepartureClock>& clock) {
  const char v = kVertical;
  rowStart(out, from.label, from.latText, strfmt(" %-5.5s", from.identText.c_str()), figures.leg,
           leg.fuel, leg.magCourse, leg.distanceNm, figures.leg, leg.minutes);
  const std::string speed = figureText(figures.leg, 5, strfmt(" %3d ", leg.groundSpeed));
  if (!clock) {
    std::fprintf(out, "%c %s %c _____ %c", v, speed.c_str(), v, v);
  } else {
    // The clock adds up the minutes it is given, so it is called exactly once for each leg, even
    // when the arrival then prints as unknown.
    ClockTime arrival = clock->arriveAfter(leg.minutes);
    // The arrival at the end of the leg that cannot be flown says why; later ones are unknown.
    const Figure arrivalFigure = figures.flown == Figure::Known ? Figure::Known
                                 : figures.leg == Figure::Known ? Figure::Unknown
                                                                : Figure::WindAboveAirspeed;
    std::fprintf(
        out, "%c %s %c %s %c", v, speed.c_str(), v,
        figureText(arrivalFigure, 5, strfmt("%2d:%02d", arrival.hours, arrival.minutes)).c_str(),
        v);
  }
  std::fprintf(out, "  %3d  %c %-25.25s %c\r\n", leg.windDir, v, to.label.c_str(), v);

  // Subtracted between the two lines, so the second line already counts this leg as flown.
  left.fuel -= leg.fuel;
  left.time -= leg.minutes;
  left.distance -= leg.distanceNm;

  // The fuel left depends on the legs flown so far and takes figures.flown; the time left depends
  // on the legs still ahead and takes figures.rest.
  rowStart(out, from.subLabel, from.lonText, strfmt("%6.6s", from.freqText.c_str()), figures.flown,
           left.fuel, leg.heading, left.distance, figures.rest, left.time);
  // The two cells under ACT stay blank on this line.
  std::fprintf(out, "%c       %c       %c", v, v, v);
  std::fprintf(out, "  %3d  %c %-25.25s %c\r\n", leg.windVel, v, to.subLabel.c_str(), v);
}

}  // namespace

void printNavLog(std::FILE* out, const PlanFiles& plan, const NavLog& log,
                 const FlightParams& params, std::optional<int> departure,
                 const std::function<void()>& beforeHeader) {
  const std::vector<PointTexts> points = logPointTexts(plan, log);
  auto startPage = [&](bool first) {
    std::fputc(kFormFeed, out);
    // Runs once the form feed is written and before any byte of the header. An empty function
    // would throw when called, hence the test.
    if (beforeHeader) beforeHeader();
    pageHeader(out, plan, points, log, params, first);
    separator(out);
  };

  std::optional<DepartureClock> clock;
  if (departure) clock.emplace(*departure);
  Remaining left{static_cast<double>(params.fuelAmount), log.totalDistanceNm, log.totalMinutes};

  startPage(true);
  // With no legs this wraps to the largest size_t, but the loop then never runs.
  const size_t last = log.legs.size() - 1;
  for (size_t i = 0; i < log.legs.size(); ++i) {
    legLines(out, log.legs[i], common::rowFigures(log, i), points[i], points[i + 1], left, clock);
    // Leaving before the page test keeps a log that ends exactly at a page end from starting
    // another page with only a header: 18 legs end at i = 17 and fill one page.
    if (i == last) break;
    // Pages end after i = 17, 34 and so on. Without the test for 0 the first leg would end a page
    // too, as 0 % 17 is 0. With 19 legs, the one at i = 18 goes alone on the second page.
    if (i == 0 || i % kLegsPerPage != 0) {
      separator(out);
    } else {
      bottomBorder(out);
      startPage(false);
    }
  }
  bottomBorder(out);
}

}  // namespace hardlog
