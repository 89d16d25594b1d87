// The PC keyboard words of typed characters.
#include "platform/base/pc_keys.h"

#include <gtest/gtest.h>

namespace {

namespace key = platform::key;

TEST(PcKeys, LettersCarryTheirKeysScanCodes) {
  // The US keyboard's rows: Q..P from 16, A..L from 30, Z..M from 44.
  const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  const int first[] = {16, 30, 44};
  for (int r = 0; r < 3; ++r)
    for (int i = 0; rows[r][i]; ++i) {
      char c = rows[r][i];
      EXPECT_EQ(key::ofChar(uint8_t(c)), key::word(uint8_t(first[r] + i), uint8_t(c))) << c;
      EXPECT_EQ(key::ofChar(uint8_t(c - 32)) >> 8, first[r] + i) << c;  // shifted
      EXPECT_EQ(key::alt(uint8_t(c)), key::word(uint8_t(first[r] + i), 0)) << c;
    }
}

TEST(PcKeys, WordsTheSuiteTestsFor) {
  struct Case {
    uint16_t got, want;
  };
  const Case cases[] = {
      {key::alt('x'), 0x2D00},     {key::alt('z'), 0x2C00},     {key::alt('s'), 0x1F00},
      {key::alt('d'), 0x2000},     {key::f(1), 0x3B00},         {key::f(10), 0x4400},
      {key::ofChar('\r'), 0x1C0D}, {key::ofChar(0x7f), 0x0E08}, {key::ofChar(27), 0x011B},
      {key::ofChar('\t'), 0x0F09}, {key::ofChar('5'), 0x0635},  {key::ofChar('%'), 0x0625},
      {key::ofChar(0xE9), 0x00E9},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
