#pragma once
// The events file of the headless target, one event a line:
//   key NAME            a key (Escape, Enter, F1, Up, Alt-V, Shift-Up, ...)
//   text STRING         its characters typed, for a text-mode prompt
//   move X Y            the pointer to a pixel
//   click X Y BUTTONS   the pointer there, left|right|both pressed, then released
// Blank lines are skipped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::graphics {

struct HeadlessEvent {
  enum Kind { Key, Text, Move, Click };
  Kind kind = Key;
  uint16_t word = 0;     // Key: the PC keyboard word
  std::string text;      // Text: printable ASCII
  int x = 0, y = 0;      // Move, Click: a pixel of the screen
  uint16_t buttons = 0;  // Click: 1 left, 2 right, 3 both
};

struct EventScript {
  std::vector<HeadlessEvent> events;
  std::string error;  // "line N: ..." for the first bad line, "" when all were good
};

EventScript parseEvents(std::string_view text);

// The word of a key name of the events file; 0 when there is no such name.
uint16_t keyWordOfName(std::string_view name);

}  // namespace platform::graphics
