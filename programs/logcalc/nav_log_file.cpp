#include "logcalc/nav_log_file.h"

#include "common/navlog/fuel_check.h"
#include "common/plan/fuel_unit.h"
#include "common/text/box_lines.h"
#include "common/text/fitted_number.h"
#include "common/text/strfmt.h"
#include "logcalc/point_texts.h"

namespace logcalc {

using common::Figure;
using common::figureText;
using common::fittedNumber;
using common::FlightParams;
using common::HoursMinutes;
using common::hoursMinutes;
using common::Leg;
using common::NavLog;
using common::PlanFiles;
using common::strfmt;

namespace {

using namespace common::box;

// The inner widths of the table's eight columns.
constexpr int kColumnWidths[] = {26, 6, 7, 5, 8, 7, 7, 5};

std::string border(char left, char joint, char right) {
  return rule(kColumnWidths, left, joint, right) + "\n";
}

// Line ends are written as CR LF, as the file is a DOS text file.
std::string withCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 80 + 8);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The cells of a row keep their widths whatever the numbers: a value too wide for its cell
// shows without its decimals, or as a bound (common/text/fitted_number.h).
std::string degreesCell(int degrees) {
  std::string text = strfmt("%03d", degrees);
  return text.size() <= 3 ? text : fittedNumber(degrees, 3, 0);
}

// 100 hours and more in whole hours: " 123h".
std::string timeCell(double minutes) {
  HoursMinutes time = hoursMinutes(minutes);
  std::string text = strfmt("%02d:%02d", time.hours, time.minutes);
  return text.size() <= 5 ? text : fittedNumber(time.hours, 4, 0) + "h";
}

// identOrFreqCell: the ident after a blank, or the six characters of the frequency. A leg
// into a wind above the airspeed shows its mark in place of its fuel and time.
std::string rowLine(const std::string& text, Figure fuelFigure, double fuel,
                    const std::string& identOrFreqCell, int course, double distance,
                    Figure timeFigure, double minutes) {
  const char v = kVertical;
  return strfmt("%c %-24.24s %c%s %c%-6.6s %c %s %c %s ", v, text.c_str(), v,
                figureText(fuelFigure, 5, fittedNumber(fuel, 5, 1)).c_str(), v,
                identOrFreqCell.c_str(), v, degreesCell(course).c_str(), v,
                fittedNumber(distance, 6, 1).c_str()) +
         strfmt("%c %s ", v, figureText(timeFigure, 5, timeCell(minutes)).c_str());
}

// The summary's figures: as many digits as they need, up to the room of a 32-bit amount.
std::string summaryFigure(double value) { return fittedNumber(value, 3, 1, 10); }

}  // namespace

std::string formatNavLog(const PlanFiles& plan, const NavLog& log, const FlightParams& params) {
  const int32_t fuelAmount = params.fuelAmount;
  const char v = kVertical;
  const std::vector<PointTexts> points = logPointTexts(plan, log);
  const PointTexts& origin = points.front();
  const PointTexts& destination = points.back();
  HoursMinutes total = hoursMinutes(log.totalMinutes);
  const Figure totals = log.windAboveAirspeed ? Figure::WindAboveAirspeed : Figure::Known;

  std::string out;
  out += strfmt("From %s to %s ", origin.identText.c_str(), destination.identText.c_str());
  const std::string unit = common::fuelUnitSuffix(params.fuelUnit);
  out += strfmt("Fuel Needed %s Fuel on Board %s%s\n",
                figureText(totals, 0, summaryFigure(log.totalFuel) + unit).c_str(),
                summaryFigure(fuelAmount).c_str(), unit.c_str());
  out +=
      strfmt("Route Distance %sNM     Flight Time %s\n", summaryFigure(log.totalDistanceNm).c_str(),
             figureText(totals, 0, strfmt("%2d:%02d", total.hours, total.minutes)).c_str());
  // The fuel check needs the trip's fuel, which a leg into a wind above the airspeed leaves
  // unknown: its line then stays blank, as the totals say why.
  out += strfmt("%-79s\n", totals == Figure::Known
                               ? common::fuelWarning(fuelAmount, log.totalFuel, params.fuelRate)
                               : "");

  out += border(kTopLeft, kTopTee, kTopRight);
  out += strfmt("%c%26s%c FUEL %c%7s", v, "", v, v, "");
  out += strfmt("%c MAG %c  DIST  %c TIME  %c SPEED %c     %c\n", v, v, v, v, v, v);
  out += strfmt("%c        WAYPOINTS         %c LEG  %c IDENT ", v, v, v);
  out += strfmt("%c CRS %c  LEG   %c  LEG  %c  EST  %c ETA %c\n", v, v, v, v, v, v);
  out += strfmt("%c%26s%c REM  %c FREQ. ", v, "", v, v);
  out += strfmt("%c HDG %c  REM   %c  REM  %c  ACT  %c ATA %c\n", v, v, v, v, v, v);
  const std::string separator = border(kLeftTee, kCross, kRightTee);
  out += separator;

  double fuelLeft = fuelAmount, timeLeft = log.totalMinutes, distanceLeft = log.totalDistanceNm;
  const Leg noLeg;  // the destination row has no leg
  for (size_t i = 0; i < points.size(); ++i) {
    const PointTexts& texts = points[i];
    const Leg& leg = i < log.legs.size() ? log.legs[i] : noLeg;
    const common::RowFigures figures = common::rowFigures(log, i);
    out += rowLine(texts.label, figures.leg, leg.fuel, strfmt(" %-5.5s", texts.identText.c_str()),
                   leg.magCourse, leg.distanceNm, figures.leg, leg.minutes);
    // A four-digit speed takes a blank of its cell.
    out += strfmt(
        "%c %s %c_____%c\n", v,
        figureText(figures.leg, 5, strfmt(" %-4s", fittedNumber(leg.groundSpeed, 3, 0, 4).c_str()))
            .c_str(),
        v, v);
    fuelLeft -= leg.fuel;
    timeLeft -= leg.minutes;
    distanceLeft -= leg.distanceNm;
    out += rowLine(texts.subLabel, figures.flown, fuelLeft, strfmt("%6.6s", texts.freqText.c_str()),
                   leg.heading, distanceLeft, figures.rest, timeLeft);
    out += strfmt("%c       %c     %c\n", v, v, v);
    if (i + 1 < points.size()) out += separator;
  }
  out += border(kBottomLeft, kBottomTee, kBottomRight);
  return withCrLf(out);
}

}  // namespace logcalc
