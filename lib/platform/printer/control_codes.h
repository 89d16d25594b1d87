#pragma once
// The control bytes of the printer's stream: the programs write them between their code page
// 437 text and the renderer (page_layout.h) lays the stream out by them.
namespace platform::printer {

inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kLineFeed = 10;
inline constexpr char kFormFeed = 12;
inline constexpr char kReturn = 13;
inline constexpr char kDoubleWidthOn = 14;  // SO: double width to the end of the line
inline constexpr char kCondensedOn = 15;    // SI: 17.1 characters to the inch
inline constexpr char kCondensedOff = 18;   // DC2: back to 10
inline constexpr char kEscape = 27;         // starts an ESC sequence (escp_sequence.h)
inline constexpr char kDelete = 127;

}  // namespace platform::printer
