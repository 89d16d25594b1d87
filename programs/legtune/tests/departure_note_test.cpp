// The note on row 25 after INS when the departure lies outside the hours the chosen forecast
// is for.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/winds/for_use_window.h"
#include "legtune/messages.h"

using common::winds_log::parseForUseWindow;
using legtune::departureNote;

namespace {

// Parses a forecast's title line into its hours of use and checks the note made from them and a
// departure time. The start of the window belongs to it and the end does not: 1400 gives no note,
// 2100 does. A window past midnight wraps, so 0200 lies within 2100-0600 and 1430 outside it.
// Without a departure or without hours the note is empty.
TEST(DepartureNote, SaysWhenTheDepartureLiesOutsideTheForecastsHours) {
  struct Case {
    std::optional<int> departure;  // minutes after midnight
    const char* titleLine;
    const char* note;
  } cases[] = {
      {14 * 60 + 30, "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000", ""},
      {14 * 60, "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000", ""},
      {21 * 60, "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000",
       "Departure 2100Z is outside the forecast's FOR USE 1400-2100Z window"},
      {9 * 60 + 5, "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000",
       "Departure 0905Z is outside the forecast's FOR USE 1400-2100Z window"},
      {2 * 60, "VALID 250000Z   FOR USE 2100-0600Z. TEMPS NEG ABV 24000", ""},
      {14 * 60 + 30, "VALID 250000Z   FOR USE 2100-0600Z. TEMPS NEG ABV 24000",
       "Departure 1430Z is outside the forecast's FOR USE 2100-0600Z window"},
      {std::nullopt, "VALID 250000Z   FOR USE 2100-0600Z. TEMPS NEG ABV 24000", ""},
      {14 * 60 + 30, "VALID 241800Z   TEMPS NEG ABV 24000", ""},  // no hours to compare
  };
  for (const Case& c : cases) {
    const std::string note = departureNote(c.departure, parseForUseWindow(c.titleLine));
    EXPECT_EQ(note, c.note) << c.titleLine << " at " << c.departure.value_or(-1);
    // Row 25 is 80 columns wide, so a longer note would not fit on it.
    EXPECT_LE(note.size(), 80u);
  }
}

}  // namespace
