#include "common/winds/winds_aloft_log.h"

#include <algorithm>
#include <cctype>

#include "common/text/file_io.h"
#include "common/text/input_file.h"
#include "common/text/text_fields.h"

namespace common::winds_log {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

// The characters [first, first + count) of a line, blank-padded past its end.
std::string padded(std::string_view line, std::size_t first, std::size_t count) {
  std::string text(columns(line, first, first + count - 1));
  text.resize(count, ' ');
  return text;
}

// The next line, cut to kMaxLineLength characters and at a NUL byte (the log is raw bytes).
bool nextLine(TextLineReader& lines, std::string& line) {
  if (lines.next(line) == TextLineReader::End) return false;
  if (line.size() > kMaxLineLength) line.resize(kMaxLineLength);
  line.resize(std::min(line.size(), line.find('\0')));
  return true;
}

void applyHighSpeedRule(LevelWind& wind) {
  if (wind.direction == 99) {
    wind.direction = 27;
    wind.speed = 0;
  } else if (wind.direction > 36) {
    wind.direction -= 50;
    wind.speed += 100;
  }
}

// Two characters of a "FEET" group: a number of one or two digits; blanks or anything
// else read as 0.
int feetGroupField(std::string_view two) {
  int value = 0;
  bool any = false;
  for (char c : two) {
    if (c == ' ') continue;
    if (!isDigit(c)) return 0;
    value = value * 10 + (c - '0');
    any = true;
  }
  return any ? value : 0;
}

// A blank group (a level below the station, or not forecast there) is no forecast at all;
// "0000" is one of calm.
LevelWind decodeFeetGroup(std::string_view line, std::size_t column) {
  std::string group = padded(line, column, 4);
  if (group.find_first_not_of(' ') == std::string::npos) return {};
  LevelWind wind{feetGroupField(std::string_view(group).substr(0, 2)),
                 feetGroupField(std::string_view(group).substr(2, 2)), true};
  applyHighSpeedRule(wind);
  return wind;
}

// The first blank-delimited word at or after column, cut to an ident's length.
std::string wordAt(std::string_view line, std::size_t column) {
  std::size_t start = line.find_first_not_of(" \t", column);
  if (start == std::string_view::npos) return {};
  std::size_t stop = line.find_first_of(" \t", start);
  std::string_view word = line.substr(start, stop == std::string_view::npos ? stop : stop - start);
  return std::string(word.substr(0, kIdentLength));
}

bool isFeetLevelLine(std::string_view line) {
  return line.substr(std::min(line.size(), feet::kLevelMarkColumn), feet::kLevelMark.size()) ==
         feet::kLevelMark;
}

// The altitude a level line begins with (leading blanks skipped, digits up to the first
// other character), or -1.
int32_t leadingAltitude(std::string_view line) {
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string_view::npos || !isDigit(line[i])) return -1;
  int32_t value = 0;
  for (; i < line.size() && isDigit(line[i]); ++i) {
    if (value > 100000) return -1;  // no level is that high
    value = value * 10 + (line[i] - '0');
  }
  return value;
}

// One level of an "FT" header: its level index (-1 when it is none of kLevels) and the
// column its number ends in.
struct FtColumn {
  int level;
  std::size_t lastColumn;
};

bool parseFtHeader(std::string_view line, std::vector<FtColumn>& table) {
  table.clear();
  auto tokens = splitTokens(line);
  if (tokens.size() < 2 || tokens[0] != ft::kHeader) return false;
  for (std::size_t t = 1; t < tokens.size(); ++t) {
    int altitude = 0;
    if (!std::all_of(tokens[t].begin(), tokens[t].end(), isDigit) ||
        !parseIntField(tokens[t], altitude))
      return false;
    std::size_t start = static_cast<std::size_t>(tokens[t].data() - line.data());
    table.push_back({levelIndex(altitude), start + tokens[t].size() - 1});
  }
  return true;
}

// A station line of an "FT" table: an ident from column 0, then only groups.
bool isFtStationLine(std::string_view line) {
  if (line.empty() || line[0] == ' ') return false;
  std::size_t identEnd = line.find(' ');
  if (identEnd == std::string_view::npos || identEnd > kIdentLength) return false;
  if (!std::all_of(line.begin(), line.begin() + identEnd, [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) || isDigit(c);
      }))
    return false;
  return std::all_of(line.begin() + identEnd, line.end(),
                     [](char c) { return c == ' ' || c == '+' || c == '-' || isDigit(c); });
}

// The station of an "FT" line; false when it gives no level at all.
bool parseFtStation(std::string_view line, const std::vector<FtColumn>& table,
                    WindStation& station) {
  station = WindStation{};
  station.layout = Layout::Ft;
  station.ident = std::string(line.substr(0, line.find(' ')));
  bool any = false;
  for (const FtColumn& column : table) {
    if (column.level < 0) continue;
    std::size_t width = ft::groupWidth(kLevels[column.level]);
    if (column.lastColumn + 1 < width + station.ident.size()) continue;  // would overlap the ident
    std::size_t first = column.lastColumn + 1 - width;
    LevelWind wind;
    if (decodeGroup(padded(line, first, 4), wind)) {
      station.levels[column.level] = wind;
      any = true;
    }
  }
  return any;
}

class LogParser {
 public:
  explicit LogParser(TextLineReader& lines) : lines_(lines) {}

  WindForecast run() {
    bool more = nextLine(lines_, line_);
    while (more) {
      if (inFtTable_ && isFtStationLine(line_)) {
        addFtStation();
        more = nextLine(lines_, line_);
        continue;
      }
      inFtTable_ = false;
      if (line_.find(kTitleMark) != std::string::npos) {
        if (forecast_.sets.size() == kMaxSets) break;  // a sixth forecast is not kept
        forecast_.sets.push_back({line_.substr(0, kTitleLength), forecast_.stations.size(), 0,
                                  parseForUseWindow(line_)});
      }
      if (startsWith(line_, feet::kHeader)) {
        more = readFeetTable();
      } else if (parseFtHeader(line_, ftTable_)) {
        inFtTable_ = true;
      }
      if (!forecast_.stations.empty() && startsWith(line_, kEndMark)) break;
      if (more) more = nextLine(lines_, line_);
    }
    closeSets();
    return std::move(forecast_);
  }

 private:
  // Reads the header in line_ and the level lines after it; line_ is left holding the line
  // that ended them (empty at the end of the log). False at the end of the log.
  bool readFeetTable() {
    std::size_t first = forecast_.stations.size();
    // The line end counts as a column, as the bulletin's own readers saw it.
    for (std::size_t column = feet::kFirstColumn; column <= line_.size();
         column += feet::kColumnStep) {
      if (forecast_.stations.size() < kMaxStations)
        forecast_.stations.push_back({wordAt(line_, column), Layout::Feet, {}});
    }
    std::size_t stored = forecast_.stations.size() - first;
    while (true) {
      if (!nextLine(lines_, line_)) {
        line_.clear();
        return false;
      }
      if (!isFeetLevelLine(line_)) return true;
      int level = levelIndex(leadingAltitude(line_));
      if (level < 0) continue;
      for (std::size_t s = 0; s < stored; ++s)
        forecast_.stations[first + s].levels[level] =
            decodeFeetGroup(line_, feet::kFirstColumn + s * feet::kColumnStep);
    }
  }

  void addFtStation() {
    if (forecast_.stations.size() == kMaxStations) return;
    WindStation station;
    if (parseFtStation(line_, ftTable_, station)) forecast_.stations.push_back(std::move(station));
  }

  // A set ends where the next begins, or at the last station when the next begins at 0.
  void closeSets() {
    auto& sets = forecast_.sets;
    for (std::size_t k = 0; k < sets.size(); ++k) {
      bool nextStarts = k + 1 < sets.size() && sets[k + 1].first != 0;
      sets[k].end = nextStarts ? sets[k + 1].first : forecast_.stations.size();
      sets[k].first = std::min(sets[k].first, sets[k].end);
    }
  }

  TextLineReader& lines_;
  std::string line_;
  WindForecast forecast_;
  std::vector<FtColumn> ftTable_;
  bool inFtTable_ = false;
};

}  // namespace

const WindStation* WindForecast::find(const WindSet& set, std::string_view ident) const {
  if (ident.empty()) return nullptr;  // a header column with no ident names no station
  for (std::size_t i = set.first; i < set.end && i < stations.size(); ++i)
    if (stations[i].ident == ident) return &stations[i];
  return nullptr;
}

bool decodeGroup(std::string_view ddss, LevelWind& wind) {
  if (ddss.size() != 4 || !std::all_of(ddss.begin(), ddss.end(), isDigit)) return false;
  wind = {(ddss[0] - '0') * 10 + (ddss[1] - '0'), (ddss[2] - '0') * 10 + (ddss[3] - '0'), true};
  applyHighSpeedRule(wind);
  return true;
}

int levelIndex(int32_t altitude) {
  auto it = std::find(kLevels.begin(), kLevels.end(), altitude);
  return it == kLevels.end() ? -1 : static_cast<int>(it - kLevels.begin());
}

WindForecast parseWindsLog(TextLineReader& lines) { return LogParser(lines).run(); }

bool readWindsLog(const std::string& path, WindForecast& forecast) {
  File file(openForReading(path));
  if (!file) return false;
  TextLineReader lines(file.get(), kMaxLineLength);
  forecast = parseWindsLog(lines);
  return true;
}

}  // namespace common::winds_log
