#pragma once
// "info.dft": the pilot's standing values of fields 4-14. Three text lines: the values of
// fields 4-12 each followed by a blank, then field 14, then field 13 (the only value that
// may hold blanks). "!" stands for an empty value.
#include <array>
#include <cstdio>
#include <string>

namespace plandesk {

inline constexpr const char* kDefaultsFile = "info.dft";

// Values of fields 4 to 14, indexed by field number - 4; empty when the file ran out.
struct DefaultValues {
  static constexpr int kFirstField = 4;
  static constexpr int kLastField = 14;
  std::array<std::string, kLastField - kFirstField + 1> byField;
  std::string& of(int field) { return byField.at(static_cast<size_t>(field - kFirstField)); }
  const std::string& of(int field) const {
    return byField.at(static_cast<size_t>(field - kFirstField));
  }
};

// Reads ten blank-separated words into fields 4-12 and 14, drops the rest of that line and
// takes the next line (at most 26 characters, without its line end) for field 13. A word
// longer than its field is cut to the field's width.
DefaultValues parseDefaults(std::FILE* file);

// A field's cells as the file keeps them: control characters as blanks, leading (but for
// field 13) and trailing blanks cut, "!" when empty. Every value but field 13's is one word
// in the file, so a blank inside it is written as "_" rather than splitting it into two
// words that would shift the fields after it when the file is read.
std::string storedValue(int field, std::string cells);

// The file's text for the values (each already trimmed, "!" for empty).
std::string formatDefaults(const DefaultValues& values);

// Start-up: shows the values of "info.dft" in the fields, in yellow on black; nothing when
// the file does not exist.
void readDefaults();

// F7 and the exit: the fields' values into "info.dft", replacing it whole; when it cannot be
// written the old file stays, "UNABLE TO WRITE info.dft" shows on row 25 until a key and
// the defaults still count as changed. Then homeField.
void writeDefaults();

}  // namespace plandesk
