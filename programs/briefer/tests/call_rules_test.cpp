// The rules of a call and of the browser that need no link: which string Insert sends, the
// queue and pace of what the terminal sends, how the log's date is written and when it
// raises the caution.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "briefer/auto_send.h"
#include "briefer/config_file.h"
#include "briefer/log_date.h"
#include "briefer/send_queue.h"

namespace {

std::vector<std::string> presses(briefer::AutoSendCursor& cursor,
                                 const briefer::BrieferConfig& config, int count) {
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
  EXPECT_EQ(presses(cursor, config, 5),
            (std::vector<std::string>{"ONE", "TWO", "THREE", "-", "-"}));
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

TEST(AutoSend, PeekShowsTheNextStringWithoutMovingOn) {
  const auto config = briefer::parseBrieferConfig("555 2400 1 ONE TWO");
  briefer::AutoSendCursor cursor;
  ASSERT_NE(cursor.peek(config), nullptr);
  EXPECT_EQ(*cursor.peek(config), "ONE");
  EXPECT_EQ(presses(cursor, config, 3), (std::vector<std::string>{"ONE", "TWO", "-"}));
  EXPECT_EQ(cursor.peek(config), nullptr);
}

TEST(SendQueue, BytesGoInOrderEachDueAfterThePauseOfTheOneBefore) {
  using namespace std::chrono_literals;
  briefer::SendQueue queue;
  const auto t0 = briefer::SendQueue::Clock::now();
  ASSERT_TRUE(queue.push("a"));
  ASSERT_TRUE(queue.push("PI", 100ms));
  ASSERT_TRUE(queue.push("\r"));
  std::string order;
  std::vector<std::chrono::milliseconds> dueAfter;
  for (auto now = t0; !queue.empty(); now += 1s) {
    order += char(queue.front());
    queue.pop(now);
    dueAfter.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(queue.dueAt() - now));
  }
  EXPECT_EQ(order, "aPI\r");
  // "a" is typed: the next byte may go at once; each Insert character holds the next back.
  EXPECT_EQ(dueAfter, (std::vector<std::chrono::milliseconds>{0ms, 100ms, 100ms, 0ms}));
}

TEST(SendQueue, WhatDoesNotFitWholeIsNotQueuedAtAll) {
  briefer::SendQueue queue;
  const std::size_t capacity = briefer::SendQueue::kCapacity;
  ASSERT_TRUE(queue.push(std::string(capacity - 3, 'k')));
  EXPECT_TRUE(queue.hasRoom(3));
  EXPECT_FALSE(queue.hasRoom(4));
  EXPECT_FALSE(queue.push("WXYZ"));  // an Insert string that does not fit
  EXPECT_EQ(queue.size(), capacity - 3);
  EXPECT_TRUE(queue.push("XYZ"));
  EXPECT_EQ(queue.size(), capacity);
  EXPECT_FALSE(queue.push("z"));
  EXPECT_EQ(queue.size(), capacity);
  queue.clear();
  EXPECT_TRUE(queue.empty());
  EXPECT_TRUE(queue.hasRoom(capacity));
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
