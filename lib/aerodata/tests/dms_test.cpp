// Every coordinate form over the same values: the parts are truncated, never rounded, so 59.5
// seconds stay 59; only the decimal minutes round, and carry into the degrees at 60.0.
#include "aerodata/dms.h"

#include <gtest/gtest.h>

namespace aerodata {
namespace {

struct FormCase {
  float value;
  const char* latitude;           // latitudeDms
  const char* longitude;          // longitudeDms
  const char* longitudePadded;    // longitudeDms, zero-padded
  const char* degreesAndMinutes;  // degreesMinutes
};

TEST(CoordinateForms, EveryFormOfTheSameValue) {
  const FormCase cases[] = {
      // 10 deg 59 min 59.5 s: the seconds truncate; the minutes (59 59/60) round to 60.
      {10.999861f, "10-59-59", " 10-59-59", "010-59-59", " 11 00.0"},
      // 5 deg 0 min 59.5 s: leading zeros in every padded part.
      {5.016528f, " 5-00-59", "  5-00-59", "005-00-59", "  5 01.0"},
      {118.432f, "118-25-55", "118-25-55", "118-25-55", "118 25.9"},
      {0.0f, " 0-00-00", "  0-00-00", "000-00-00", "  0 00.0"},
      // South and east are negative: every part carries the sign, and so does the carry.
      {-33.9331f, "-33--55--59", "-33--55--59", "-33--55--59", "-33 -56.0"},
      {-71.9994f, "-71--59--57", "-71--59--57", "-71--59--57", "-72 00.0"},
      {-0.5f, " 0--30-00", "  0--30-00", "000--30-00", "  0 -30.0"},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.degreesAndMinutes);
    EXPECT_EQ(latitudeDms(c.value), c.latitude);
    EXPECT_EQ(longitudeDms(c.value), c.longitude);
    EXPECT_EQ(longitudeDms(c.value, true), c.longitudePadded);
    EXPECT_EQ(degreesMinutes(c.value), c.degreesAndMinutes);
  }
}

}  // namespace
}  // namespace aerodata
