#pragma once
// The plan form in a session on the national data: a plan's two airports typed and shown,
// and whole screens compared cell by cell.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/harness/program_session.h"

namespace national {

// Every cell of the 25 rows, characters and attributes, a string a row.
using Screen = std::array<std::string, 25>;

inline Screen screenCells(const harness::Session& s) {
  Screen rows;
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) {
      rows[size_t(row - 1)] += char(s.ch(row, col));
      rows[size_t(row - 1)] += char(s.attr(row, col));
    }
  return rows;
}

inline void expectScreen(const harness::Session& s, const Screen& expected) {
  const Screen shown = screenCells(s);
  for (size_t row = 0; row < shown.size(); ++row)
    EXPECT_EQ(shown[row], expected[row]) << "row " << row + 1;
}

// The form once it shows, with the two idents typed and shown by Alt-Z (the summary the
// commands run first), the cursor back on the origin.
inline void startPlan(harness::Session& s, const std::string& origin,
                      const std::string& destination) {
  ASSERT_TRUE(s.waitForText("F2 Verify", 10000)) << s.screen().text();
  s.type(origin + destination);
  s.alt('z');
  ASSERT_TRUE(s.waitUntil([&] {
    return s.displayAt(11, 48, 3) != std::string(3, ' ') && s.cursorRow() == 10;
  })) << s.screen().text();
  s.settle();
}

}  // namespace national
