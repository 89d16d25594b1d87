#pragma once
// The decode tables of the airport displays: states, sectional charts and facility words,
// and the texts of the AirportRecord bit fields. Any index out of a table gives "".
#include <cstdint>
#include <string>
#include <string_view>

namespace aerodata {

inline constexpr int kStateCount = 50;      // entry 49 is ""
inline constexpr int kSectionalCount = 38;  // entry 37 is ""
inline constexpr int kFacilityWordCount = 9;

const char* stateText(int stateIndex);
// The table index of a two-letter state code; kNoState when the table has no such state.
inline constexpr int kNoState = kStateCount - 1;
int stateIndexOf(std::string_view code);
inline constexpr int kNoSectional = kSectionalCount - 1;
const char* sectionalText(int sectionalIndex);
const char* facilityWord(int index);  // 0 "     ", 1 "MAJOR" ... 8 "ARMY"

// The items of the usage and services bytes. Values with no text give "".
const char* ownershipText(std::uint8_t usage);       // bits 0-2: PUBLIC PRIVATE AIR FORCE NAVY ARMY
const char* useText(std::uint8_t usage);             // bits 3-4: PUBLIC PRIVATE AIR FORCE NAVY
const char* airframeRepairText(std::uint8_t usage);  // bits 5-7: MAJOR MINOR NONE
const char* engineRepairText(std::uint8_t services);  // bits 0-2: MAJOR MINOR NONE
const char* towerText(std::uint8_t services);         // bit 3: "Y" or "N"
// The fuel words of every set bit, in table order, joined as they are ("80 100LL JET-A ").
std::string fuelsText(std::uint8_t services, std::uint8_t jetFuels);

}  // namespace aerodata
