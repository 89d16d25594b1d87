#pragma once
// A freshly started program on a memory-only display: blank cells in attribute 7, cursor
// shape 6-7, keys only from what the test types, console output into the cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/display/console.h"
#include "platform/display/display.h"
#include "screen/testing.h"

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::displayReset();
    platform::consoleUseDisplay(true);
    screen::ScreenLibraryReset();
  }
  void TearDown() override { screen::ScreenLibraryReset(); }

  // 1-based, as the library counts.
  static platform::Cell& cell(int row, int col) {
    return platform::cells()[(row - 1) * platform::kCols + (col - 1)];
  }
  static uint8_t ch(int row, int col) { return cell(row, col).ch; }
  static uint8_t attr(int row, int col) { return cell(row, col).attr; }

  // The characters of count cells of a row from col.
  static std::string text(int row, int col, int count) {
    std::string s;
    for (int c = col; c < col + count; ++c) s += char(ch(row, c));
    return s;
  }

  static std::vector<platform::Cell> screen() {
    return {platform::cells(), platform::cells() + platform::kRows * platform::kCols};
  }

  // Every cell gets its own character and attribute, so moved or overwritten cells show.
  static void fillWithPattern() {
    for (int i = 0; i < platform::kRows * platform::kCols; ++i) {
      platform::cells()[i] = {uint8_t('A' + i % 26), uint8_t(1 + i % 100)};
    }
  }

  static void type(std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) platform::pushKeyWord(w);
  }

  // Positions (1-based) whose cells differ between two screens.
  static std::vector<std::pair<int, int>> changedCells(const std::vector<platform::Cell>& before,
                                                       const std::vector<platform::Cell>& after) {
    std::vector<std::pair<int, int>> changed;
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (before[i].ch != after[i].ch || before[i].attr != after[i].attr) {
        changed.emplace_back(int(i) / platform::kCols + 1, int(i) % platform::kCols + 1);
      }
    }
    return changed;
  }
};
