#pragma once
// The winds-aloft forecasts in the briefing log ("briefer.afp"): the layout of both tables
// the briefing service sends and the reader that turns them into forecast sets. The log is
// whatever the service sent, so the reader bounds every count and never trusts a column.
//
// A set begins at every title line, a line holding "TEMPS NEG" (its first 36 characters are
// the title; the hours after its "FOR USE" are the hours the set is for). Two table layouts follow
// a title:
//
// "FEET" layout: a header beginning "FEET" with a station ident every 8 columns from column
// 6, then level lines, the altitude right-aligned in columns 0-4 ("000" in columns 2-4), a
// group of 7 characters under each ident: DD (tens of degrees) SS (knots) and a temperature
// that is not used. A blank group, or a level the table lacks, is not forecast for the
// station. The line that ends the level lines is only checked for "==".
//
// "FT" layout (the national bulletin as sent today): a header "FT" then the levels, each
// right-aligned over its column; then one line per station, its ident from column 0 and the
// groups ending under their level: DDSS up to 24000 feet (with a temperature "+TT"/"-TT" from
// 6000 feet), DDSSTT above. A blank group means the level is not forecast for the station.
//
// In both, DD above 36 means 50 was added to the direction and 100 knots to the speed; DD 99
// is light and variable (270 degrees, 0 knots). A line beginning "==" once a station has been
// read ends the forecasts.
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/text/text_lines.h"
#include "common/winds/for_use_window.h"

namespace common::winds_log {

inline constexpr std::size_t kMaxLineLength = 199;  // longer lines are cut there
// Forecast stations of one reading: the national bulletin has some 180, Alaska's some 40.
inline constexpr std::size_t kMaxStations = 400;
inline constexpr std::size_t kMaxSets = 5;
inline constexpr std::size_t kTitleLength = 36;
inline constexpr std::size_t kIdentLength = 4;

inline constexpr std::size_t kLevelCount = 13;
inline constexpr std::array<int32_t, kLevelCount> kLevels = {
    3000, 6000, 9000, 12000, 15000, 18000, 21000, 24000, 30000, 34000, 39000, 45000, 53000};

inline constexpr std::string_view kTitleMark = "TEMPS NEG";
inline constexpr std::string_view kEndMark = "==";

namespace feet {
inline constexpr std::string_view kHeader = "FEET";
inline constexpr std::size_t kFirstColumn = 6;
inline constexpr std::size_t kColumnStep = 8;
inline constexpr std::size_t kLevelMarkColumn = 2;  // "000" in columns 2-4
inline constexpr std::string_view kLevelMark = "000";
}  // namespace feet

namespace ft {
inline constexpr std::string_view kHeader = "FT";
// Width of the group that ends under a level's number.
constexpr std::size_t groupWidth(int32_t level) {
  return level <= 3000 ? 4 : level <= 24000 ? 7 : 6;
}
}  // namespace ft

enum class Layout { Feet, Ft };

// One level of a station: direction in tens of degrees and speed in knots, decoded.
struct LevelWind {
  int direction = 0;
  int speed = 0;
  bool given = false;  // forecast: false for a blank group or a level the table lacks
};

struct WindStation {
  std::string ident;  // up to 4 characters
  Layout layout = Layout::Feet;
  std::array<LevelWind, kLevelCount> levels{};
};

// A run of consecutive stations, [first, end).
struct WindSet {
  std::string title;  // up to 36 characters
  std::size_t first = 0;
  std::size_t end = 0;
  std::optional<ForUseWindow> forUse;  // from the whole title line; null when it gives none
};

struct WindForecast {
  std::vector<WindStation> stations;
  std::vector<WindSet> sets;
  // The first station of the set whose ident is ident, or null.
  const WindStation* find(const WindSet& set, std::string_view ident) const;
};

// Decodes the four characters DDSS of a group; false when they are not four digits.
bool decodeGroup(std::string_view ddss, LevelWind& wind);

// Index of an altitude among kLevels, or -1.
int levelIndex(int32_t altitude);

// Reads the forecasts from the log's lines.
WindForecast parseWindsLog(TextLineReader& lines);
// The same from a file; false when it cannot be opened.
bool readWindsLog(const std::string& path, WindForecast& forecast);

}  // namespace common::winds_log
