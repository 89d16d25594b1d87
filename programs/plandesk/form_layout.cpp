#include "plandesk/form_layout.h"

#include <array>

#include "common/plan/form_routing.h"
#include "screen/cells.h"

using screen::ReadCharAt;

namespace plandesk {

namespace {

constexpr std::array<FormField, kFieldCount> kFields{{
    {"origin", 10, 10, 13, FieldKind::Text},
    {"destination", 10, 49, 52, FieldKind::Text},
    {"routing1", 18, 10, 79, FieldKind::Text},
    {"routing2", 19, 3, 79, FieldKind::Text},
    {"planText1", 21, 12, 21, FieldKind::Text},
    {"planText2", 21, 33, 38, FieldKind::Text},
    {"altitude", 21, 45, 47, FieldKind::Number},
    {"airspeed", 21, 57, 59, FieldKind::Number},
    {"fuelAmount", 21, 71, 78, FieldKind::Number},
    {"fuelUnit", 22, 14, 14, FieldKind::Text},
    {"climbSpeed", 22, 30, 32, FieldKind::Number},
    {"climbRate", 22, 48, 51, FieldKind::Number},
    {"fuelRate", 22, 73, 78, FieldKind::Number},
    {"planText3", 23, 9, 35, FieldKind::Text},
    {"planText4", 23, 44, 55, FieldKind::Text},
    {"departureTime", 23, 70, 76, FieldKind::Number},
}};
// The programs pass the routing on as these two fields hold it.
static_assert(std::size_t(kFields[kRouting1].width()) == common::kFormRouting1Cells &&
              std::size_t(kFields[kRouting2].width()) == common::kFormRouting2Cells);

constexpr std::array<MenuButton, kMenuButtonCount> kButtons{{
    {2, 4, 25, scan::kAltX},
    {2, 56, 78, scan::kAltZ},
    {3, 4, 25, scan::kAltS},
    {3, 56, 78, scan::kAltD},
    {4, 4, 14, scan::kF1},
    {4, 18, 31, scan::kF3},
    {4, 34, 48, scan::kF5},
    {4, 51, 65, scan::kF7},
    {4, 67, 78, scan::kF9},
    {5, 4, 14, scan::kF2},
    {5, 18, 31, scan::kF4},
    {5, 34, 48, scan::kF6},
    {5, 51, 65, scan::kF8},
    {5, 67, 78, scan::kF10},
}};

// Positions compare as row * 256 + column: reading order of the screen.
constexpr int position(int row, int col) { return row * 256 + col; }

}  // namespace

const FormField& formField(int index) { return kFields.at(static_cast<size_t>(index)); }

int fieldAt(int row, int col) {
  const int cell = position(row, col);
  for (int i = 0; i < kFieldCount; ++i) {
    const FormField& f = kFields[static_cast<size_t>(i)];
    if (position(f.row, f.firstCol) <= cell && cell <= position(f.row, f.lastCol)) return i;
  }
  return -1;
}

const MenuButton& menuButton(int index) { return kButtons.at(static_cast<size_t>(index)); }

const MenuButton* buttonAt(int row, int col) {
  for (const MenuButton& b : kButtons)
    if (b.row == row && b.firstCol <= col && col <= b.lastCol) return &b;
  return nullptr;
}

std::string readFieldCells(int field, int count) {
  const FormField& f = formField(field);
  std::string text;
  text.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) text += static_cast<char>(ReadCharAt(f.row, f.firstCol + i, 0));
  return text;
}

std::string readField(int field) { return readFieldCells(field, formField(field).width()); }

}  // namespace plandesk
