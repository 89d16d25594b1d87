#pragma once
// The airway databases: "low.idx"/"low.dat" (victor airways) and "jet.idx"/"jet.dat" (jet
// routes). A ".dat" file is text, one AirwayRecord a line, each airway's lines contiguous
// and in the airway's order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aerodata/byte_source.h"
#include "aerodata/fatal.h"
#include "common/plan/route_limits.h"

namespace aerodata {

enum class AirwayKind { Low, Jet };

const char* airwayIndexFile(AirwayKind kind);  // "low.idx" / "jet.idx"
const char* airwayDataFile(AirwayKind kind);   // "low.dat" / "jet.dat"

struct AirwayRecord {
  std::string airway;  // normalised name
  std::string fix;     // 1-3 characters a navaid, 5 an intersection
  float latitude = 0, longitude = 0;
  char navFlag = 'Y';  // '0': not needed for navigation along the airway
};

// The normalised airway name: the upper-cased letter and the absolute value of the number
// the rest starts with, "%c%03d" (V16 -> V016, j5 -> J005, V1234 stays V1234).
std::string normaliseAirwayName(std::string_view name);

// One ".dat" line read as "%s%s%f%f%s"; false when it does not hold all five fields.
bool parseAirwayLine(std::string_view line, AirwayRecord& out);

// The lines of one airway, from its offset until the end of the file or the first line of
// another airway (or a line that does not read).
class AirwayCursor {
 public:
  AirwayCursor(const ByteSource& data, std::string_view airway, std::int32_t offset);
  bool next(AirwayRecord& record);

 private:
  LineCursor lines_;
  std::string airway_;
  std::string text_;
  bool ended_ = false;
};

// Capacity of the route builder's segment list: the plan's legs.
inline constexpr std::size_t kSegmentCapacity = common::kMaxLegs;

struct SegmentFix {
  std::string fix;  // up to 5 characters
  char navFlag = 'Y';
};

struct Segment {
  std::vector<SegmentFix> fixes;  // strictly between fromFix and toFix, in flight order
  bool tooLong = false;           // the airway ran past the list's capacity; fixes is empty
  std::optional<Fatal> fatal;
};

// On an opened ".dat" file: 0 both fixes on the airway, 1 fromFix only, -1 fromFix not on it.
int checkAirwaySegment(const ByteSource& data, std::string_view airway, std::string_view fromFix,
                       std::string_view toFix, std::int32_t offset);
Segment airwaySegment(const ByteSource& data, std::string_view airway, std::string_view fromFix,
                      std::string_view toFix, std::int32_t offset);

struct SegmentCheck {
  int result = -1;
  std::optional<Fatal> fatal;
};

// The three below on the kind's ".dat" file also end the program, status 255, on
// "%s: not a regular file" and, for an offset past the file's end,
// "Database fault: %s is damaged" (the file's name).

// checkAirwaySegment on the kind's ".dat" file. Fatal: "Unable to open file for %s" (airway
// name, 255).
SegmentCheck checkAirwaySegment(AirwayKind kind, std::string_view airway, std::string_view fromFix,
                                std::string_view toFix, std::int32_t offset);

// airwaySegment on the kind's ".dat" file. Fatal: "Unable to open %s" (file name, 255).
Segment airwaySegment(AirwayKind kind, std::string_view airway, std::string_view fromFix,
                      std::string_view toFix, std::int32_t offset);

struct AirwayLines {
  std::vector<AirwayRecord> records;
  std::optional<Fatal> fatal;
};

// Every line of an airway, as the chart draws it. Fatal: "Can't open %s, err=%d" (255).
AirwayLines readAirway(AirwayKind kind, std::string_view airway, std::int32_t offset);

}  // namespace aerodata
