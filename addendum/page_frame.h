#pragma once
// The double frame of the airport pages: code page 437 line characters, 67 columns.
#include <string>

inline constexpr char kVertical = char(186);
inline constexpr char kTopLeft = char(201);
inline constexpr char kTopRight = char(187);
inline constexpr char kBottomLeft = char(200);
inline constexpr char kBottomRight = char(188);
inline constexpr char kLeftTee = char(204);
inline constexpr char kRightTee = char(185);

// A full-width frame line: the left character, 65 horizontal ones, the right one.
std::string frameRule(char left, char right);
