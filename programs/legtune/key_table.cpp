/*
 * Reads keyboard words and runs the action bound to each until one reports Leave. The two tables
 * are searched first; a word found in neither is typed into the current field when it has a
 * character part and rings the bell when it has none.
 */
#include "legtune/key_table.h"

#include "legtune/field_cursor.h"
#include "legtune/help_window.h"
#include "legtune/list_keys.h"
#include "legtune/messages.h"
#include "platform/base/key_actions.h"
#include "screen/keys.h"

using screen::ReadKey;

namespace legtune {

namespace key = platform::key;

namespace {

using KeyAction = key::KeyAction<KeyOutcome (*)()>;

// Gives a void function the signature the tables need, so the keys bound through it cannot end the
// loop.
template <void (*F)()>
KeyOutcome edit() {
  F();
  return KeyOutcome::Edit;
}

// confirmLeave saves before it asks, so the files may be rewritten even when the pilot stays.
KeyOutcome leave() { return confirmLeave() ? KeyOutcome::Leave : KeyOutcome::Edit; }

void home() { goToField(0); }
void end() { goToField(kLastLineIdentField); }

constexpr KeyAction kCharacterKeys[] = {
    {key::charOf(key::kEsc), leave},
    {key::charOf(key::kEnter), edit<nextField>},
    {key::charOf(key::kBackspace), edit<eraseBack>},
};

constexpr KeyAction kExtendedKeys[] = {
    {key::scan::kF1, edit<showHelp>},
    {key::scan::kF2, edit<dropUnneededWaypoints>},
    {key::scan::kIns, edit<insertWindsAloft>},
    {key::scan::kDel, edit<deleteWaypoint>},
    {key::scan::kPgUp, edit<scrollTowardsStart>},
    {key::scan::kPgDn, edit<scrollTowardsEnd>},
    {key::scan::kUp, edit<fieldUp>},
    {key::scan::kDown, edit<fieldDown>},
    {key::scan::kLeft, edit<cellLeft>},
    {key::scan::kRight, edit<cellRight>},
    {key::scan::kHome, edit<home>},
    {key::scan::kEnd, edit<end>},
};

}  // namespace

KeyOutcome handleKey(uint16_t word) {
  if (const KeyAction* entry = key::findKey(kCharacterKeys, kExtendedKeys, word))
    return entry->action();
  // Comes after the table search because ESC, Enter and Backspace have character codes too and
  // would otherwise be typed.
  if (const uint8_t ch = key::charOf(word); ch != 0)
    typeCharacter(ch);
  else
    bell();
  return KeyOutcome::Edit;
}

int editList() {
  while (handleKey(ReadKey()) == KeyOutcome::Edit) {
  }
  return 0;
}

}  // namespace legtune
