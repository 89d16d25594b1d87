#pragma once
// Keys as action tables: each entry pairs a key with what it does, and a key is dispatched
// by finding its entry. A table holds typed characters, looked up by the character, or
// extended keys (character 0), looked up by the scan code.
#include <cstddef>
#include <cstdint>

#include "platform/base/pc_keys.h"

namespace platform::key {

template <class Action>
struct KeyAction {
  uint8_t code;  // the character, or for an extended key (character 0) the scan code
  Action action;
};

// The table's entry for the code, or null when the table has no such key.
template <class Action, std::size_t N>
constexpr const KeyAction<Action>* findKey(const KeyAction<Action> (&table)[N], uint8_t code) {
  for (const KeyAction<Action>& entry : table)
    if (entry.code == code) return &entry;
  return nullptr;
}

// A keyboard word's entry: its character's in characters, or for an extended key its scan
// code's in extended; null when the table has no such key.
template <class Action, std::size_t C, std::size_t E>
constexpr const KeyAction<Action>* findKey(const KeyAction<Action> (&characters)[C],
                                           const KeyAction<Action> (&extended)[E], uint16_t word) {
  return charOf(word) != 0 ? findKey(characters, charOf(word)) : findKey(extended, scanOf(word));
}

}  // namespace platform::key
