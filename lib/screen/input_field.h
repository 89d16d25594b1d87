#pragma once
// The library's field reader: keys typed at the console cursor, filtered by a class.

namespace screen {

// FieldClass: which keys a field takes besides Enter and Backspace.
enum FieldClass : int {
  kFieldAnyKey = 0,   // every key but Enter, control characters and 0 included
  kFieldLetters = 1,  // A-Z, a-z
  kFieldDigits = 2,   // 0-9
  kFieldLettersDigits = 3,
  kFieldLettersExtras = 4,  // letters or a character of extras
  kFieldDigitsExtras = 5,
  kFieldLettersDigitsExtras = 6,
  // 7 and 8 take no key at all.
};

// Reads up to maxLength accepted keys into buffer (maxLength + 1 bytes: the text and a zero
// byte), echoing each at the console cursor; Backspace erases the last one. Ends at Enter or
// when the field is full. Returns the number of characters taken. extras (zero-terminated,
// may be null) lists further accepted characters for classes 4-6.
int InputField(char* buffer, int maxLength, int fieldClass, const char* extras);

}  // namespace screen
