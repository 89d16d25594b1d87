#pragma once
// The layout of "info.dft", the pilot's standing values: which form field each value is, in
// the file's order. The file names each value by its form field and takes the field's width
// from the form (form_layout.h), so a field moved on the form or in its Tab order keeps its
// place in pilots' saved files.
//
// Three text lines: the values of planText1 to fuelRate each followed by a blank, then
// planText4, then planText3 (the only value that may hold blanks). "!" stands for an empty
// value.
#include <array>
#include <cstddef>

#include "plandesk/form_layout.h"

namespace plandesk::defaults_layout {

enum class Stored {
  Word,  // blank-separated: the file's words are read in order, whatever lines they are on
  Line,  // the whole of the line after the words' line
};

// How start-up shows a value read from the file in its field.
enum class Shown {
  AsRead,
  RightAligned,  // blank-padded on the left to the field's width
  LeftAligned,   // blank-padded on the right to the field's width
};

struct Entry {
  FieldIndex field;
  Stored stored;
  Shown shown;
  const char* end;  // what the writer puts after the value
};

inline constexpr std::array<Entry, 11> kEntries{{
    {kPlanText1, Stored::Word, Shown::AsRead, " "},
    {kPlanText2, Stored::Word, Shown::AsRead, " "},
    {kAltitude, Stored::Word, Shown::RightAligned, " "},
    {kAirspeed, Stored::Word, Shown::AsRead, " "},
    {kFuelAmount, Stored::Word, Shown::LeftAligned, " "},
    {kFuelUnit, Stored::Word, Shown::LeftAligned, " "},
    {kClimbSpeed, Stored::Word, Shown::RightAligned, " "},
    {kClimbRate, Stored::Word, Shown::RightAligned, " "},
    {kFuelRate, Stored::Word, Shown::LeftAligned, " \r\n"},
    {kPlanText4, Stored::Word, Shown::AsRead, "\r\n"},
    {kPlanText3, Stored::Line, Shown::AsRead, "\r\n"},
}};

// The entry of a field the file keeps; null for the others.
inline const Entry* entryOf(FieldIndex field) {
  for (const Entry& e : kEntries)
    if (e.field == field) return &e;
  return nullptr;
}

// The most characters of a value the reader keeps: a word its field's width; a line one
// fewer, as saved files have always been read.
inline std::size_t keptWidth(const Entry& e) {
  const std::size_t width = static_cast<std::size_t>(formField(e.field).width());
  return e.stored == Stored::Line ? width - 1 : width;
}

}  // namespace plandesk::defaults_layout
