/*
 * Reads one field key by key until Enter or a full field. A key is tested as Enter, then as
 * Backspace, then against the field's class, and only an accepted one reaches the buffer and the
 * echo.
 */
#include "screen/input_field.h"

#include <cstring>
#include <string_view>

#include "platform/display/console.h"
#include "screen/keys.h"

namespace screen {

namespace {

bool isLetter(int ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
bool isDigit(int ch) { return ch >= '0' && ch <= '9'; }

bool isExtra(int ch, const char* extras) {
  // The zero byte ends extras, so it is never one of them.
  return extras != nullptr && ch != 0 && std::strchr(extras, ch) != nullptr;
}

bool accepts(int fieldClass, int ch, const char* extras) {
  switch (fieldClass) {
    case kFieldAnyKey:
      return true;
    case kFieldLetters:
      return isLetter(ch);
    case kFieldDigits:
      return isDigit(ch);
    case kFieldLettersDigits:
      return isLetter(ch) || isDigit(ch);
    case kFieldLettersExtras:
      return isLetter(ch) || isExtra(ch, extras);
    case kFieldDigitsExtras:
      return isDigit(ch) || isExtra(ch, extras);
    case kFieldLettersDigitsExtras:
      return isLetter(ch) || isDigit(ch) || isExtra(ch, extras);
    default:
      return false;
  }
}

}  // namespace

int InputField(char* buffer, int maxLength, int fieldClass, const char* extras) {
  int count = 0;
  while (count < maxLength) {
    // The scan code is dropped, so a special key arrives as 0, which only kFieldAnyKey accepts.
    const int ch = platform::key::charOf(ReadKey());
    if (ch == kKeyEnter) break;
    // In an empty field Backspace goes on to the class test, so kFieldAnyKey stores it as a
    // character.
    if (ch == kKeyBackspace && count > 0) {
      --count;
      platform::consoleWrite("\b \b");
      continue;
    }
    if (!accepts(fieldClass, ch, extras)) continue;
    buffer[count++] = char(ch);
    const char echo = char(ch);
    platform::consoleWrite(std::string_view(&echo, 1));
  }
  // With maxLength 0 or less no key is read and the text is empty.
  buffer[count] = 0;
  return count;
}

}  // namespace screen
