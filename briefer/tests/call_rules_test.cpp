// The rules of a call and of the browser that need no link: which string Insert sends, how
// the log's date is written and when it raises the caution.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "briefer/auto_send.h"
#include "briefer/config_file.h"
#include "briefer/log_date.h"

namespace {

std::vector<std::string> presses(briefer::AutoSendCursor& cursor, const briefer::BrieferConfig& config,
                                 int count) {
  std::vector<std::string> sent;
  for (int i = 0; i < count; ++i) {
    const std::string* text = cursor.take(config);
    sent.push_back(text ? *text : "-");
  }
  return sent;
}

TEST(AutoSend, ThreeStringsInTurnThenNothingUntilF10) {
  const auto config = briefer::parseBrieferConfig("555 2400 1 ONE TWO THREE");
  briefer::AutoSendCursor cursor;
  EXPECT_EQ(presses(cursor, config, 5), (std::vector<std::string>{"ONE", "TWO", "THREE", "-", "-"}));
  cursor.rewind();
  EXPECT_EQ(presses(cursor, config, 2), (std::vector<std::string>{"ONE", "TWO"}));
}

TEST(AutoSend, AfterTheTenthStringInsertSendsNothing) {
  std::string text = "555 2400 1";
  for (int i = 1; i <= 10; ++i) text += " S" + std::to_string(i);
  const auto config = briefer::parseBrieferConfig(text);
  briefer::AutoSendCursor cursor;
  const auto sent = presses(cursor, config, 12);
  EXPECT_EQ(sent[9], "S10");
  EXPECT_EQ(sent[10], "-");
  EXPECT_EQ(sent[11], "-");
}

std::tm date(int year, int month, int day, int hour = 0, int minute = 0) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  return t;
}

TEST(LogDate, WrittenWithTheYearsLastTwoDigits) {
  EXPECT_EQ(briefer::logDateText(date(2026, 3, 7, 9, 5)), " 3/07/26  9:05");
  EXPECT_EQ(briefer::logDateText(date(1999, 12, 31, 23, 59)), "12/31/99 23:59");
  EXPECT_EQ(briefer::logDateText(date(2000, 1, 1)), " 1/01/00  0:00");
  EXPECT_EQ(briefer::cautionDateText(date(2026, 3, 7)), "03-07-2026");
}

TEST(LogDate, CautionForAnotherDayOrMonthButNotAnotherYear) {
  const std::tm today = date(2026, 12, 24, 8, 0);
  EXPECT_FALSE(briefer::logIsStale(today, date(2026, 12, 24, 23, 59)));
  EXPECT_TRUE(briefer::logIsStale(today, date(2026, 12, 23, 8, 0)));  // yesterday
  EXPECT_TRUE(briefer::logIsStale(today, date(2026, 11, 24, 8, 0)));  // same day, other month
  EXPECT_FALSE(briefer::logIsStale(today, date(2025, 12, 24, 8, 0)));
}

}  // namespace
