#pragma once
// "info.dft": the pilot's standing values of the form's fields, laid out by
// defaults_layout.h.
#include <array>
#include <cstdio>
#include <string>

#include "plandesk/form_layout.h"

namespace plandesk {

inline constexpr const char* kDefaultsFile = "info.dft";

// The file's values by form field; empty when the file ran out before them (and for the
// fields the file does not keep).
struct DefaultValues {
  std::array<std::string, kFieldCount> byField;
  std::string& of(FieldIndex field) { return byField.at(static_cast<size_t>(field)); }
  const std::string& of(FieldIndex field) const { return byField.at(static_cast<size_t>(field)); }
};

// Reads the file's words into their fields, drops the rest of the words' last line and takes
// the next line for the line's field. A value longer than the layout keeps is cut to it.
DefaultValues parseDefaults(std::FILE* file);

// A field's cells as the file keeps them: control characters as blanks, leading (but for
// the line's field) and trailing blanks cut, "!" when empty. Every other value is one word
// in the file, so a blank inside it is written as "_" rather than splitting it into two
// words that would shift the fields after it when the file is read.
std::string storedValue(FieldIndex field, std::string cells);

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
