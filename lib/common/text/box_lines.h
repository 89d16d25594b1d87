#pragma once
// The double-line box characters of code page 437 that the logs and the printed pages are
// framed with, and the horizontal rule of a table built from them.
#include <span>
#include <string>

namespace common::box {

inline constexpr char kVertical = char(186);
inline constexpr char kHorizontal = char(205);
inline constexpr char kTopLeft = char(201);
inline constexpr char kTopTee = char(203);
inline constexpr char kTopRight = char(187);
inline constexpr char kLeftTee = char(204);
inline constexpr char kCross = char(206);
inline constexpr char kRightTee = char(185);
inline constexpr char kBottomLeft = char(200);
inline constexpr char kBottomTee = char(202);
inline constexpr char kBottomRight = char(188);

// left, then each column's width of horizontals with joint between columns, then right;
// no line end.
std::string rule(std::span<const int> widths, char left, char joint, char right);

}  // namespace common::box
