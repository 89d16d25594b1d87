// The hours a forecast is for, read from its title line, and whether a departure lies in them.
#include "common/winds/for_use_window.h"

#include <gtest/gtest.h>

#include <string>

#include "common/winds/tests/winds_text.h"

using namespace common::winds_log;

namespace {

TEST(ForUseWindow, IsReadFromTheTitleLine) {
  struct Case {
    const char* line;
    const char* window;  // as windowText writes it; "" for none
  } cases[] = {
      {"VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000", "1400-2100Z"},
      {"VALID 250000Z   FOR USE 2100-0600Z. TEMPS NEG ABV 24000", "2100-0600Z"},
      {"VALID 251200Z   FOR USE 0600-1700Z. TEMPS NEG ABV 24000", "0600-1700Z"},
      {"FOR USE 1800-2400Z TEMPS NEG", "1800-2400Z"},  // the day's last minute is inside
      {"FOR USE  0930-1130", "0930-1130Z"},            // the Z left out, two blanks
      {"VALID 241800Z   TEMPS NEG ABV 24000", ""},     // no window: nothing to say
      {"FOR USE 1400-2500Z", ""},
      {"FOR USE 1460-2100Z", ""},
      {"FOR USE 2430-0600Z", ""},
      {"FOR USE 1400 2100Z", ""},
      {"FOR USE 140-2100Z", ""},
      {"FOR USE 1400-21000Z", ""},
      {"FOR USE 1400-", ""},
      {"FOR USE", ""},
  };
  for (const Case& c : cases) {
    const auto window = parseForUseWindow(c.line);
    EXPECT_EQ(window ? windowText(*window) : "", c.window) << c.line;
  }
}

TEST(ForUseWindow, CoversFromItsStartUpToItsEnd) {
  struct Case {
    const char* window;
    const char* departure;  // HHMM
    bool covered;
  } cases[] = {
      {"1400-2100Z", "1430", true},
      {"1400-2100Z", "1400", true},  // the start is inside
      {"1400-2100Z", "2059", true},
      {"1400-2100Z", "2100", false},  // the end is where the next window starts
      {"1400-2100Z", "1359", false},
      {"1400-2100Z", "0300", false},
      {"2100-0600Z", "2100", true},  // across midnight
      {"2100-0600Z", "2359", true},
      {"2100-0600Z", "0000", true},
      {"2100-0600Z", "0559", true},
      {"2100-0600Z", "0600", false},
      {"2100-0600Z", "1430", false},
      {"2100-0600Z", "2059", false},
      {"1800-2400Z", "2359", true},
      {"1800-2400Z", "0000", false},
      {"0000-0600Z", "0000", true},
      {"0000-2400Z", "1200", true},  // the whole day
      {"0600-0600Z", "0559", true},
  };
  for (const Case& c : cases) {
    const auto window = parseForUseWindow(std::string("FOR USE ") + c.window);
    ASSERT_TRUE(window) << c.window;
    const std::string hhmm = c.departure;
    const int minutes = std::stoi(hhmm.substr(0, 2)) * 60 + std::stoi(hhmm.substr(2));
    EXPECT_EQ(windowCovers(*window, minutes), c.covered) << c.window << " at " << c.departure;
  }
}

TEST(ForUseWindow, EachSetKeepsTheWindowOfItsOwnTitle) {
  const WindForecast forecast = parseText(
      "VALID 241800Z   FOR USE 1400-2100Z. TEMPS NEG ABV 24000\r\n"
      "FEET  ABI\r\n 3000 2215\r\n\r\n"
      "VALID 250000Z   FOR USE 2100-0600Z. TEMPS NEG ABV 24000\r\n"
      "FEET  ABI\r\n 3000 2316\r\n\r\n"
      "WINDS ALOFT TEMPS NEG ABV 24000\r\n"
      "FEET  ABI\r\n 3000 2417\r\n==\r\n");
  ASSERT_EQ(forecast.sets.size(), 3u);
  ASSERT_TRUE(forecast.sets[0].forUse);
  EXPECT_EQ(windowText(*forecast.sets[0].forUse), "1400-2100Z");
  ASSERT_TRUE(forecast.sets[1].forUse);
  EXPECT_EQ(windowText(*forecast.sets[1].forUse), "2100-0600Z");
  EXPECT_FALSE(forecast.sets[2].forUse);
}

}  // namespace
