/*
 * Tests the reading of keys, first as single codes and then as a line typed into an input field.
 * type() queues keyboard words before the call under test, so the reading functions find their
 * keys waiting. The field tests then compare the count, the buffer, the echo on the screen and
 * whether a key was left unread.
 */
#include <cstring>
#include <string>

#include "platform/base/pc_keys.h"
#include "screen/console_ops.h"
#include "screen/input_field.h"
#include "screen/keys.h"
#include "screen_fixture.h"

namespace screen {
namespace {

namespace key = platform::key;
using Keys = ScreenTest;

TEST_F(Keys, GetKeyGivesTheCharacterOr256PlusTheScanCode) {
  struct Case {
    uint16_t word;
    int code;
  };
  // A word holds the scan code in its high byte and the character in its low byte. If the
  // character is 0 the result is 256 + scan code, so F1 gives 256 + 59 = 315. A character of 0xE0
  // is not 0 and is returned as it is.
  for (const Case& c : {Case{key::f(1), 315}, Case{key::kDown, 336}, Case{key::kUp, 328},
                        Case{key::ofChar('a'), 97}, Case{key::kEnter, 13}, Case{key::kEsc, 27},
                        Case{key::kBackspace, 8}, Case{key::alt('x'), 256 + 45},
                        Case{key::word(0x38, 0xE0), 0xE0}}) {
    type({c.word});
    EXPECT_EQ(GetKey(), c.code) << std::hex << c.word;
  }
}

TEST_F(Keys, ReadKeyGivesTheKeyboardWord) {
  type({key::alt('x'), key::ofChar('A')});
  EXPECT_EQ(ReadKey(), 45 * 256);
  EXPECT_EQ(ReadKey(), 0x1E41);
}

struct FieldCase {
  const char* name;
  // The list only refers to its keys. They live as long as the cases array that is initialised in
  // place with them, so a FieldCase must not outlive that array.
  std::initializer_list<uint16_t> keys;
  int maxLength;
  int fieldClass;
  const char* extras;
  std::string want;
  bool keyLeft;  // a key stays in the buffer: the field ended without reading it
};

TEST_F(Keys, InputFieldTakesTheKeysOfItsClass) {
  const uint16_t bs = key::kBackspace, enter = key::kEnter;
  auto k = [](char c) { return key::ofChar(uint8_t(c)); };
  // Classes 1 to 3 take letters, digits or both, and 4 to 6 are the same three with the extras
  // added. Class 0 stores whatever comes except Enter, and a Backspace too when the field is
  // empty. Under 7 and 8 no character is taken, yet Enter still ends the field.
  const FieldCase cases[] = {
      {"full field ends without Enter",
       {k('a'), k('b'), k('c'), k('d')},
       3,
       0,
       nullptr,
       "abc",
       true},
      {"Enter ends", {k('a'), enter, k('z')}, 5, 1, nullptr, "a", true},
      {"digits ignore letters", {k('1'), k('x'), k('2'), enter}, 5, 2, nullptr, "12", false},
      {"digits and a point", {k('1'), k('.'), k('5'), enter}, 5, 5, ".", "1.5", false},
      {"letters refuse digits", {k('A'), k('1'), k('z'), enter}, 5, 1, nullptr, "Az", false},
      {"letters or digits", {k('A'), k('1'), k('-'), enter}, 5, 3, nullptr, "A1", false},
      {"letters and extras", {k('A'), k('-'), k('1'), k(' '), enter}, 5, 4, "- ", "A- ", false},
      {"letters, digits, extras", {k('A'), k('9'), k('/'), k('?'), enter}, 5, 6, "/", "A9/", false},
      {"extra that is also a letter counts once", {k('A'), enter}, 5, 6, "AA", "A", false},
      {"extras ignored outside 4-6", {k('.'), k('1'), enter}, 5, 2, ".", "1", false},
      {"Backspace erases", {k('1'), k('2'), bs, k('3'), enter}, 5, 2, nullptr, "13", false},
      {"Backspace at 0 ignored, letters", {bs, k('a'), enter}, 5, 1, nullptr, "a", false},
      {"Backspace at 0 ignored, digits+extras", {bs, k('1'), enter}, 5, 5, ".", "1", false},
      {"Backspace at 0 stored in class 0", {bs, k('a'), enter}, 5, 0, nullptr, "\ba", false},
      {"class 0 stores Esc and the 0 of special keys",
       {key::kEsc, key::f(1), enter},
       5,
       0,
       nullptr,
       std::string("\x1b\0", 2),
       false},
      {"class 7 takes nothing", {k('a'), k('1'), bs, enter}, 5, 7, "a", "", false},
      {"class 8 takes nothing", {k('a'), k('1'), enter}, 5, 8, nullptr, "", false},
      {"length 0 reads no key", {k('a')}, 0, 0, nullptr, "", true},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Some cases leave a key in the buffer, which the next case would read as its first one.
    platform::clearKeyboard();
    type(c.keys);
    char buffer[16];
    // The filler shows where writing stopped. The buffer needs room for maxLength characters and
    // the terminator, plus one more byte here for the check behind it.
    std::memset(buffer, 'X', sizeof buffer);
    const int count = InputField(buffer, c.maxLength, c.fieldClass, c.extras);
    EXPECT_EQ(count, int(c.want.size()));
    // Built from the count, not up to the first zero byte, because class 0 can store a 0 in the
    // middle of the text.
    EXPECT_EQ(std::string(buffer, std::size_t(count)), c.want);
    EXPECT_EQ(buffer[count], '\0');
    EXPECT_EQ(buffer[count + 1], 'X');  // nothing written past the terminator
    EXPECT_EQ(platform::keyWaiting(), c.keyLeft);
  }
}

TEST_F(Keys, InputFieldEchoesAtTheConsoleCursorAndErasesOnBackspace) {
  GotoRowCol(5, 10);
  // A, B and C are echoed in columns 10 to 12. Backspace blanks column 12 and leaves the cursor
  // there, so two characters remain.
  type({key::ofChar('A'), key::ofChar('B'), key::ofChar('C'), key::kBackspace, key::kEnter});
  char buffer[5];
  EXPECT_EQ(InputField(buffer, 4, kFieldLetters, nullptr), 2);
  EXPECT_EQ(text(5, 10, 3), "AB ");
  EXPECT_EQ(platform::consoleWhereX(), 12);
  EXPECT_EQ(platform::consoleWhereY(), 5);
}

}  // namespace
}  // namespace screen
