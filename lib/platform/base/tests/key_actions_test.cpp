// Action tables: a key word finds its entry by its character, or by its scan code when it
// is an extended key, and never by the other.
#include "platform/base/key_actions.h"

#include <gtest/gtest.h>

namespace {

namespace key = platform::key;

using Entry = key::KeyAction<char>;

constexpr Entry kCharacters[] = {{key::charOf(key::kEsc), 'e'}, {'q', 'q'}};
// Up's scan code is 'H' and Esc's character is 27; a lookup in the wrong table finds these.
constexpr Entry kExtended[] = {{key::scan::kUp, 'u'}, {key::scan::kF1, '1'}, {27, 'x'}};

TEST(KeyActions, AWordFindsItsEntryInItsOwnTable) {
  struct Case {
    uint16_t word;
    char action;  // 0: no entry
    const char* what;
  };
  const Case cases[] = {
      {key::kEsc, 'e', "Esc"},
      {key::ofChar('q'), 'q', "a letter"},
      {key::kUp, 'u', "Up"},
      {key::f(1), '1', "F1"},
      {key::word(27, 0), 'x', "the extended key whose scan code is Esc's character"},
      {key::ofChar('H'), 0, "the character that is Up's scan code"},
      {key::kShiftUp, 0, "keypad 8, a character on Up's key"},
      {key::kDown, 0, "an extended key without an entry"},
      {key::ofChar('x'), 0, "a character without an entry"},
  };
  for (const Case& c : cases) {
    const Entry* entry = key::findKey(kCharacters, kExtended, c.word);
    EXPECT_EQ(entry != nullptr ? entry->action : 0, c.action) << c.what;
  }
}

}  // namespace
