// The airport box's choice of airport, its half of the screen and its texts.
#include "mapdeck/core/airport_box_layout.h"

#include <gtest/gtest.h>

namespace mapdeck {
namespace {

// KONE and KTWO lie one pixel apart so that their reaches overlap. At (101, 201) both match and
// KONE, added first, is expected; (102, 202) is two pixels from KONE, which leaves KTWO. The
// points (302, 300) and (300, 298) are each off by two on a single axis, enough to miss KFAR.
TEST(AirportUnderPointer, WithinOnePixelOnBothAxesAndTheFirstOfTheList) {
  OnScreenAirports list;
  list.add("KONE", {100, 200});
  list.add("KTWO", {101, 201});
  list.add("KFAR", {300, 300});
  struct Case {
    int x, y;
    const char* expected;  // nullptr: none
  } cases[] = {
      {100, 200, "KONE"},  {99, 199, "KONE"},   {101, 201, "KONE"}, {102, 202, "KTWO"},
      {302, 300, nullptr}, {300, 298, nullptr}, {299, 301, "KFAR"}, {0, 0, nullptr},
  };
  for (const Case& c : cases) {
    const OnScreenPoint* found = airportUnderPointer(list, c.x, c.y);
    if (!c.expected) {
      EXPECT_EQ(found, nullptr) << c.x << "," << c.y;
    } else {
      // ASSERT stops the test here, before a null pointer would be read on the next line.
      ASSERT_NE(found, nullptr) << c.x << "," << c.y;
      EXPECT_EQ(found->ident, c.expected) << c.x << "," << c.y;
    }
  }
  list.clear();
  EXPECT_EQ(airportUnderPointer(list, 100, 200), nullptr) << "a cleared list finds nothing";
}

// 240 and 241 are the two sides of the switch.
TEST(AirportBoxTop, TheHalfAwayFromThePointer) {
  EXPECT_EQ(airportBoxTop(0), 250);
  EXPECT_EQ(airportBoxTop(240), 250);
  EXPECT_EQ(airportBoxTop(241), 10);
  EXPECT_EQ(airportBoxTop(479), 10);
}

// The inputs are chosen to show cutting and padding: the name is cut to 32 characters, "04R/22LX"
// to 7 and the surface to 12, while "18" and "TURF" are padded to those widths.
TEST(AirportBoxTexts, TheRecordsFieldsInTheirFormatsAndPlaces) {
  aerodata::LoadedAirport loaded;
  aerodata::AirportRecord& a = loaded.airport;
  a.ident = "KBOX";
  a.name = "A NAME LONGER THAN THIRTY-TWO CHARACTERS";
  a.city = "BOXFORD";
  a.stateIndex = 17;      // MA
  a.sectionalIndex = 26;  // NEW YORK
  // Values with exact binary fractions, so the expected 42-30-00 and 71-45-00 do not depend on
  // rounding.
  a.latitude = 42.5f;
  a.longitude = 71.75f;
  a.ctaf = 122.8f;
  a.elevation = -12;
  a.magVar = 15;
  a.services = 0x08;
  // The count must match the entries filled below, as each runway is expected to add three texts.
  loaded.runways.count = 2;
  loaded.runways.entries[0] = {"KBOX", "04R/22LX", "ASPHALT-GOOD-X", "", "", "", 5200, 100};
  loaded.runways.entries[1] = {"KBOX", "18", "TURF", "", "", "", 900, 50};
  const std::vector<BoxText> texts = airportBoxTexts(loaded);
  const std::vector<BoxText> expected = {
      {3, 1, "IDENT: KBOX  CTAF: 122.80"},
      {3, 14, "A NAME LONGER THAN THIRTY-TWO CH"},
      {3, 27, "BOXFORD, MA"},
      {3, 40, "LOC: 42-30-00  71-45-00"},
      {3, 53, "ELE: -12 MAGVAR: 15W  TOWER: Y"},
      {3, 66, "SECTIONAL: NEW YORK"},
      {3, 79, "RUNWAY"},
      {90, 79, "LENGTH"},
      {170, 79, "SURFACE-COND"},
      {3, 92, "04R/22L"},
      {90, 92, "5200x100"},
      {170, 92, "ASPHALT-GOOD"},
      {3, 105, "18     "},
      {90, 105, " 900x 50"},
      {170, 105, "TURF        "},
  };
  // Checked first, since the loop indexes both lists by the same i.
  ASSERT_EQ(texts.size(), expected.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].x, expected[i].x) << i;
    EXPECT_EQ(texts[i].y, expected[i].y) << i;
    EXPECT_EQ(texts[i].text, expected[i].text) << i;
  }
}

// Indexes 49 and 37 are expected to give empty state and sectional names, with the labels and the
// comma still shown.
TEST(AirportBoxTexts, EmptyTablesEntriesAndNoTower) {
  aerodata::LoadedAirport loaded;
  loaded.airport.ident = "X1";
  loaded.airport.city = "NOWHERE";
  loaded.airport.stateIndex = 49;
  loaded.airport.sectionalIndex = 37;
  loaded.airport.ctaf = 0;
  const std::vector<BoxText> texts = airportBoxTexts(loaded);
  // Six lines of airport data and the three runway headings, which are expected even without
  // runways.
  ASSERT_EQ(texts.size(), 9u) << "no runway lines";
  EXPECT_EQ(texts[0].text, "IDENT: X1  CTAF:   0.00");
  // The name was left empty, so its line is expected as 32 spaces.
  EXPECT_EQ(texts[1].text, std::string(32, ' '));
  EXPECT_EQ(texts[2].text, "NOWHERE, ");
  EXPECT_EQ(texts[4].text, "ELE: 0 MAGVAR: 0  TOWER: N");
  EXPECT_EQ(texts[5].text, "SECTIONAL: ");
}

}  // namespace
}  // namespace mapdeck
