#pragma once
// The plan form's fixed layout: the sixteen typing fields in Tab order and the fourteen menu
// buttons of "afpi.scd". The form keeps no values in memory; these are only cell positions.
#include <cstdint>
#include <string>

#include "platform/base/pc_keys.h"

namespace plandesk {

// The shell's commands are keys of the suite's one key table.
namespace scan = platform::key::scan;

// How typing meets what a field shows.
enum class FieldKind {
  Text,    // each character overwrites the cell under the cursor
  Number,  // the first digit typed after the cursor comes in replaces the whole old value
};

struct FormField {
  const char* name;
  int row;
  int firstCol;
  int lastCol;
  FieldKind kind;
  constexpr int width() const { return lastCol - firstCol + 1; }
};

enum FieldIndex {
  kOrigin,
  kDestination,
  kRouting1,
  kRouting2,
  kPlanText1,
  kPlanText2,
  kAltitude,
  kAirspeed,
  kFuelAmount,
  kFuelUnit,
  kClimbSpeed,
  kClimbRate,
  kFuelRate,
  kPlanText3,
  kPlanText4,
  kDepartureTime,
  kFieldCount
};

// Typing into fields before kFirstDefaultsField marks the route changed; from there up to
// (not including) kDepartureTime it marks the defaults changed.
constexpr int kFirstDefaultsField = kPlanText1;

const FormField& formField(int index);

// The field holding the cell, or -1.
int fieldAt(int row, int col);

struct MenuButton {
  int row;
  int firstCol;
  int lastCol;
  uint8_t scanCode;  // the key a click on the button stands for
};

constexpr int kMenuButtonCount = 14;
const MenuButton& menuButton(int index);
// The button covering the cell, or null.
const MenuButton* buttonAt(int row, int col);

// The characters of count cells from the field's first cell, blanks included (cells past
// column 80 run on into the next row, as display memory does).
std::string readFieldCells(int field, int count);
// All cells of the field.
std::string readField(int field);

}  // namespace plandesk
