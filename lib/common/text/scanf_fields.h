#pragma once
// Fields as the C library's scanf conversions take them ("%s", "%ld", "%f"): words between
// white space, a number field converted only when all of it is the number. Bounded: a field
// longer than any number is refused. The chart reads its files and its view of the plan so.
#include <cstddef>
#include <string_view>
#include <vector>

namespace common {

// The longest field taken for a number.
inline constexpr std::size_t kScanfNumberLength = 40;

// scanf's white space: blank, tab, LF, CR, vertical tab and form feed.
bool isScanfSpace(int c);

// The words of a line, in order.
std::vector<std::string_view> scanfWords(std::string_view line);

// "%ld": a decimal integer within long.
bool scanfLong(std::string_view field, long& value);
// "%f": a finite decimal real.
bool scanfReal(std::string_view field, float& value);

}  // namespace common
