// The screen log's lines stay within the 80 columns of the screen whatever the figures.
#include "logcalc/nav_log_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/box_lines.h"
#include "tests/support/case_names.h"
#include "tests/support/plan_fixtures.h"

namespace logcalc {
namespace {

using common::FlightParams;
using common::Leg;
using common::NavLog;
using common::PlanFiles;

// Splits the formatted text at CR LF, without the pairs. Text after the last CR LF is not
// returned.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0, end;
  while ((end = bytes.find("\r\n", start)) != std::string::npos) {
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Los Angeles to itself over the VORTAC: two legs, the second from the VORTAC.
struct Flight {
  PlanFiles plan;
  NavLog log;
  FlightParams params;

  // Three points and two legs: origin, VORTAC, destination. The second leg keeps its default
  // figures, so the distance and time left after the first leg read zero in the ordinary cases.
  Flight() {
    plan.origin = plan.destination = klaxAirport();
    plan.waypoints = {laxVortac()};
    log.points.resize(3);
    log.legs.resize(2);
    params.fuelAmount = 60;
    params.fuelUnit = "G";
    params.fuelRate = 9.5f;
  }

  // One leg's figures, and the totals as their sums.
  Flight& withLeg(const Leg& leg) {
    // The totals have to follow the leg, as what remains is reckoned from them. An infinite
    // distance shows it: infinity less infinity is not a number, so the distance left is expected
    // as asterisks, not as >99999.
    log.legs[0] = leg;
    log.totalDistanceNm = leg.distanceNm + log.legs[1].distanceNm;
    log.totalMinutes = leg.minutes + log.legs[1].minutes;
    log.totalFuel = leg.fuel + log.legs[1].fuel;
    return *this;
  }
};

// One set of figures that strains the cells, with the two rows expected for it.
struct Extreme {
  const char* what;
  Leg leg;
  int32_t fuelAmount;
  const char* lineA;  // the first leg's line A from its fuel on, box lines as '|'
  const char* lineB;
};

// GoogleTest finds this by argument lookup and prints the case by its description instead of its
// raw bytes.
void PrintTo(const Extreme& e, std::ostream* os) { *os << e.what; }

// Takes plain ints so that the cases need no casts. The course, heading and speed are narrowed to
// 16 bits and must lie within -32768 to 32767, whose ends the case "bounds" uses.
Leg leg(double nm, int course, int heading, int speed, double minutes, double fuel) {
  Leg l;
  l.distanceNm = nm;
  l.magCourse = static_cast<int16_t>(course);
  l.heading = static_cast<int16_t>(heading);
  l.groundSpeed = static_cast<int16_t>(speed);
  l.minutes = minutes;
  l.fuel = fuel;
  return l;
}

class ScreenLogWidth : public testing::TestWithParam<Extreme> {};

TEST_P(ScreenLogWidth, EveryLineFitsTheScreen) {
  const Extreme& e = GetParam();
  Flight flight;
  flight.params.fuelAmount = e.fuelAmount;
  flight.withLeg(e.leg);
  const std::vector<std::string> lines =
      linesOf(formatNavLog(flight.plan, flight.log, flight.params));
  // Three points: 3 + 5 + 9 - 1 + 1 = 17 lines.
  ASSERT_EQ(lines.size(), 3u + 5 + 3 * 3 - 1 + 1);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), 80u) << i << ": " << lines[i];
    // The summary lines may be shorter than the screen, but a table line of any other width would
    // break the right border.
    if (i >= 3) {
      EXPECT_EQ(lines[i].size(), 80u) << i << ": " << plain(lines[i]);
    }
  }
  EXPECT_EQ(plain(lines[8]).substr(27), e.lineA);
  EXPECT_EQ(plain(lines[9]).substr(27), e.lineB);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// The fuel cell is six wide and drops its decimal when the number no longer fits: 999.96 would
// round to 1000.0 and reads 1000, and 0 less 100 reads -100. Beyond four digits the cell shows a
// bound, as in >9999 or <-999, though 12345 itself still fits. Times change form at 100 hours:
// 324.3 minutes are 05:24 and 6000 are 100h.
INSTANTIATE_TEST_SUITE_P(
    Extremes, ScreenLogWidth,
    testing::Values(Extreme{"ordinary", leg(42.9, 26, 15, 116, 22.2, 3.5), 60,
                            "|  3.5 | KLAX  | 026 |   42.9 | 00:22 |  116  |_____|",
                            "| 56.5 |133.90 | 015 |    0.0 | 00:00 |       |     |"},
                    Extreme{"fuel left at minus 100", leg(42.9, 26, 15, 116, 22.2, 100.0), 0,
                            "|100.0 | KLAX  | 026 |   42.9 | 00:22 |  116  |_____|",
                            "| -100 |133.90 | 015 |    0.0 | 00:00 |       |     |"},
                    Extreme{"fuel left below minus 9999", leg(42.9, 26, 15, 116, 22.2, 12345.0), 0,
                            "|12345 | KLAX  | 026 |   42.9 | 00:22 |  116  |_____|",
                            "|<-999 |133.90 | 015 |    0.0 | 00:00 |       |     |"},
                    Extreme{"a 32-bit amount on board", leg(42.9, 26, 15, 116, 22.2, 3.5), INT_MAX,
                            "|  3.5 | KLAX  | 026 |   42.9 | 00:22 |  116  |_____|",
                            "|>9999 |133.90 | 015 |    0.0 | 00:00 |       |     |"},
                    Extreme{"the longest leg", leg(10800.0, 359, 450, 1998, 324.3, 999.96), 1500,
                            "| 1000 | KLAX  | 359 |  10800 | 05:24 |  1998 |_____|",
                            "|500.0 |133.90 | 450 |    0.0 | 00:00 |       |     |"},
                    Extreme{"more than 100 hours", leg(60.0, 0, -90, 0, 6000.0, 950.0), 100,
                            "|950.0 | KLAX  | 000 |   60.0 |  100h |    0  |_____|",
                            "| -850 |133.90 | -90 |    0.0 | 00:00 |       |     |"},
                    Extreme{"bounds", leg(1e7, 1359, -32768, 32767, 1e12, 1e40), 0,
                            "|>9999 | KLAX  | >99 | >99999 | >999h |  >999 |_____|",
                            "|<-999 |133.90 | <-9 |    0.0 | 00:00 |       |     |"},
                    Extreme{"not a number", leg(std::nan(""), 0, 0, 0, std::nan(""), std::nan("")),
                            0, "|***** | KLAX  | 000 | ****** | 00:00 |    0  |_____|",
                            "|***** |133.90 | 000 | ****** | 00:00 |       |     |"},
                    Extreme{"infinite", leg(kInf, 0, 0, 0, kInf, kInf), 0,
                            "|>9999 | KLAX  | 000 | >99999 | >999h |    0  |_____|",
                            "|<-999 |133.90 | 000 | ****** | 00:00 |       |     |"}),
    namedAsPrinted);

}  // namespace
}  // namespace logcalc
