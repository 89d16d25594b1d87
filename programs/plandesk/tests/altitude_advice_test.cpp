// The cruise altitude's advice at its edges: field clearance, the 3000 ft above the ground
// where the hemispheric rule begins, and the courses where east turns west and back.
#include "plandesk/altitude_advice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/case_names.h"

namespace {

using plandesk::altitudeAdvice;
using plandesk::DirectFlight;

struct AdviceCase {
  const char* name;
  int originElevation, destinationElevation, magCourse, altitude;
  const char* advice;  // "" for none
};
void PrintTo(const AdviceCase& c, std::ostream* os) { *os << c.name; }

class AltitudeAdvice : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(AltitudeAdvice, WarnsOnlyPastTheEdge) {
  const AdviceCase& c = GetParam();
  const DirectFlight flight{"KDEP", "KDST", c.originElevation, c.destinationElevation, c.magCourse};
  EXPECT_EQ(altitudeAdvice(c.altitude, flight), c.advice);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, AltitudeAdvice,
    ::testing::Values(
        AdviceCase{"exactly 1000 ft over the higher field", 13, 1500, 90, 2500, ""},
        AdviceCase{"a foot under 1000 ft over the destination", 13, 1500, 90, 2499,
                   "Altitude 2499 ft: below field elevation + 1000 ft at KDST"},
        AdviceCase{"a foot under 1000 ft over the departure", 4500, 13, 270, 5499,
                   "Altitude 5499 ft: below field elevation + 1000 ft at KDEP"},
        AdviceCase{"under both fields names the higher", 2000, 2500, 90, 1500,
                   "Altitude 1500 ft: below field elevation + 1000 ft at KDST"},
        AdviceCase{"exactly 3000 ft above: no hemispheric rule yet", 1000, 13, 90, 4000, ""},
        AdviceCase{"a foot more than 3000 ft above: the rule", 999, 13, 90, 4000,
                   "Altitude 4000 ft: VFR eastbound (90\xF8M) flies odd thousands + 500"},
        AdviceCase{"179 odd plus 500", 13, 25, 179, 5500, ""},
        AdviceCase{"179 even plus 500", 13, 25, 179, 4500,
                   "Altitude 4500 ft: VFR eastbound (179\xF8M) flies odd thousands + 500"},
        AdviceCase{"180 even plus 500", 13, 25, 180, 4500, ""},
        AdviceCase{"180 odd plus 500", 13, 25, 180, 5500,
                   "Altitude 5500 ft: VFR westbound (180\xF8M) flies even thousands + 500"},
        AdviceCase{"359 whole thousands", 13, 25, 359, 6000,
                   "Altitude 6000 ft: VFR westbound (359\xF8M) flies even thousands + 500"},
        AdviceCase{"360 is north, eastbound", 13, 25, 360, 4500,
                   "Altitude 4500 ft: VFR eastbound (360\xF8M) flies odd thousands + 500"},
        AdviceCase{"360 odd plus 500", 13, 25, 360, 5500, ""},
        AdviceCase{"0 odd plus 500", 13, 25, 0, 7500, ""},
        AdviceCase{"the higher field is the ground", 5000, 6000, 90, 8500, ""}),
    namedAsPrinted);

}  // namespace
