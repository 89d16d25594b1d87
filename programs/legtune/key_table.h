#pragma once
// The editor's keys: what each key word does, and the loop that reads them.
#include <cstdint>

namespace legtune {

enum class KeyOutcome { Edit, Leave };

// Acts on one keyboard word.
KeyOutcome handleKey(uint16_t word);

// Reads and handles keys until the pilot leaves; the exit status.
int editList();

}  // namespace legtune
