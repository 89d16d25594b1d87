#pragma once
// The double frame of the airport pages: code page 437 line characters, 67 columns.
#include <string>

#include "common/text/box_lines.h"

namespace addendum {

using common::box::kBottomLeft;
using common::box::kBottomRight;
using common::box::kLeftTee;
using common::box::kRightTee;
using common::box::kTopLeft;
using common::box::kTopRight;
using common::box::kVertical;

// A full-width frame line: the left character, 65 horizontal ones, the right one.
std::string frameRule(char left, char right);

}  // namespace addendum
