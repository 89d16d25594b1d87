/*
 * Parses the events file into a list of key, text, move and click events. parseEvents() cuts the
 * text into lines and takes the first word as the kind, and parseLine() checks the remaining words
 * and fills the event. Parsing stops at the first bad line, and the result then holds only the
 * error with its line number. Key names are looked up in a fixed table, which keyWordOfName() also
 * offers to other code.
 */
#include "platform/graphics/headless/headless_events.h"

#include <charconv>

#include "platform/base/pc_keys.h"
#include "platform/graphics/graphics.h"

namespace platform::graphics {

namespace {

struct KeyName {
  const char* name;
  uint16_t word;
};

// No entry may have the word 0, because the lookup returns 0 for an unknown name.
constexpr KeyName kKeyNames[] = {
    {"Escape", key::kEsc},
    {"Enter", key::kEnter},
    {"F1", key::f(1)},
    {"F2", key::f(2)},
    {"Up", key::kUp},
    {"Down", key::kDown},
    {"Left", key::kLeft},
    {"Right", key::kRight},
    {"Home", key::kHome},
    {"End", key::kEnd},
    {"PgUp", key::kPgUp},
    {"PgDn", key::kPgDn},
    {"Ins", key::kIns},
    {"Alt-J", key::word(36, 0)},
    {"Alt-N", key::word(49, 0)},
    {"Alt-P", key::word(25, 0)},
    {"Alt-R", key::word(19, 0)},
    {"Alt-V", key::word(47, 0)},
    {"Alt-X", key::word(key::scan::kAltX, 0)},
    // The keypad keys with Shift: their scan code with the digit as the character.
    {"Shift-Up", key::kShiftUp},
    {"Shift-Down", key::kShiftDown},
    {"Shift-Left", key::kShiftLeft},
    {"Shift-Right", key::kShiftRight},
    {"Shift-Home", key::kShiftHome},
    {"Shift-End", key::kShiftEnd},
    {"Shift-PgUp", key::kShiftPgUp},
    {"Shift-PgDn", key::kShiftPgDn},
    {"Shift-Ins", key::word(key::scan::kIns, '0')},
};

// Splits off the next blank-separated word.
std::string_view nextWord(std::string_view& rest) {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  // Without a further blank the search gives npos, and the minimum makes the word run to the end.
  // An empty result means that no word was left.
  const size_t end = std::min(rest.find_first_of(" \t"), rest.size());
  std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

bool readCoordinate(std::string_view word, int limit, int& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // The whole word must be a number: "12a" stops early, an empty word or one too large for int
  // sets ec. With limit 640, 639 passes while 640 and -1 do not.
  return ec == std::errc() && ptr == end && value >= 0 && value < limit;
}

// Fills the event from the words after the kind; "" when good, else what is wrong.
std::string parseLine(std::string_view kind, std::string_view rest, HeadlessEvent& e) {
  if (kind == "key") {
    const std::string_view name = nextWord(rest);
    e.kind = HeadlessEvent::Key;
    e.word = keyWordOfName(name);
    if (e.word == 0) return "unknown key \"" + std::string(name.substr(0, 20)) + "\"";
    // A further word after the name is an error, not ignored.
    return nextWord(rest).empty() ? "" : "one key name expected";
  }
  // Text takes the rest of the line, not one word: leading blanks are dropped, inner and trailing
  // spaces are typed. A tab within it is refused as a control character.
  if (kind == "text") {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    if (rest.empty()) return "text without characters";
    for (char c : rest)
      if (c < ' ' || c > '~') return "text holds a character that cannot be typed";
    e.kind = HeadlessEvent::Text;
    e.text = std::string(rest);
    return "";
  }
  if (kind == "move" || kind == "click") {
    e.kind = kind == "move" ? HeadlessEvent::Move : HeadlessEvent::Click;
    // The order matters, as each nextWord() consumes a word: X is read first, then Y, and a bad X
    // ends the check before Y is read.
    if (!readCoordinate(nextWord(rest), kWidth, e.x) ||
        !readCoordinate(nextWord(rest), kHeight, e.y))
      return "X Y expected, a pixel within 0-639 and 0-479";
    if (e.kind == HeadlessEvent::Click) {
      const std::string_view button = nextWord(rest);
      // The values are bits, so both is 1 + 2 = 3, and 0 marks a missing or unknown button.
      e.buttons = button == "left" ? 1 : button == "right" ? 2 : button == "both" ? 3 : 0;
      if (e.buttons == 0) return "button left, right or both expected";
    }
    return nextWord(rest).empty() ? "" : "too many words";
  }
  return "unknown event \"" + std::string(kind.substr(0, 20)) +
         "\" (key, text, move or click expected)";
}

// A name as it may be shown in a message.
std::string printable(std::string s) {
  // Messages quote words from the file, which may hold any bytes; those outside printable ASCII
  // become '?'.
  for (char& c : s)
    if (c < ' ' || c > '~') c = '?';
  return s;
}

}  // namespace

uint16_t keyWordOfName(std::string_view name) {
  // The match is exact, including upper and lower case.
  for (const KeyName& k : kKeyNames)
    if (name == k.name) return k.word;
  return 0;
}

EventScript parseEvents(std::string_view text) {
  EventScript script;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Skips the newline too, but the last line may have none. For "a\nb" the first pass removes 2
    // characters and the second min(2, 1) = 1, which ends the loop.
    text.remove_prefix(std::min(end + 1, text.size()));
    // Accepts files with CR LF line ends; otherwise the CR would become part of the last word.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view rest = line;
    const std::string_view kind = nextWord(rest);
    // Blank lines were counted above, so error messages match the line numbers of an editor.
    if (kind.empty()) continue;
    HeadlessEvent event;
    const std::string error = parseLine(kind, rest, event);
    if (!error.empty()) {
      // Events from earlier good lines are dropped, so a script with an error is never half
      // played.
      script.events.clear();
      script.error = "line " + std::to_string(lineNumber) + ": " + printable(error);
      return script;
    }
    script.events.push_back(std::move(event));
  }
  return script;
}

}  // namespace platform::graphics
