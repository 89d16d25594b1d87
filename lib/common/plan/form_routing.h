#pragma once
// The plan form's routing as the programs pass it on: routing1's cells directly followed by
// routing2's, with no separator between them. The shell's form holds fields of these widths.
#include <cstddef>

namespace common {

inline constexpr std::size_t kFormRouting1Cells = 70;
inline constexpr std::size_t kFormRouting2Cells = 77;
inline constexpr std::size_t kFormRoutingCells = kFormRouting1Cells + kFormRouting2Cells;

}  // namespace common
