// The subscription's navaids, fixes and airways: NAV_BASE, FIX_BASE and AWY_SEG_ALT into
// source navaids, fixes and airway segments (rules in nasr_source.h).
#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "tools/databuild/nasr_fields.h"
#include "tools/databuild/nasr_source.h"
#include "tools/databuild/source_text.h"

namespace databuild {

namespace {

// apt.dat's navaid row and type word of a NAV_TYPE; row 0 for a type the suite has no use for.
int navaidRow(std::string_view type, std::string& typeWord) {
  typeWord = std::string(type);
  if (type == "VORTAC" || type == "VOR") return 3;
  if (type == "VOR/DME") {
    typeWord = "VOR-DME";
    return 3;
  }
  if (type == "NDB" || type == "NDB/DME") return 2;
  if (type == "TACAN") return 13;
  return 0;
}

// The range of an NDB class by its leading code: "HH" (75 nm), "H" (50), "MH" (25), a compass
// locator "LOM"/"LMM"/"L" (15). What follows it says how the beacon is used, not how far it
// reaches: "W" without voice, "Z" with a station locator, "/LOM" also an outer marker's
// locator, "/DME" with a DME, "-SAB" or a leading "SAB" scheduled weather broadcasts.
long ndbRangeOf(std::string_view classCode) {
  if (classCode.substr(0, 3) == "SAB") classCode.remove_prefix(3);
  if (classCode.substr(0, 2) == "HH") return 75;
  if (classCode.substr(0, 1) == "H") return 50;
  if (classCode.substr(0, 2) == "MH") return 25;
  if (classCode.substr(0, 1) == "L") return 15;
  return 25;
}

long rangeOf(std::string_view altitudeCode, std::string_view ndbClass) {
  if (altitudeCode == "H" || altitudeCode == "VH") return 130;
  if (altitudeCode == "L" || altitudeCode == "VL") return 40;
  if (altitudeCode == "T") return 25;
  return ndbRangeOf(ndbClass);
}

bool navaidPointType(std::string_view type) {
  return type.find("VOR") != std::string_view::npos ||
         type.find("TACAN") != std::string_view::npos || type.find("NDB") != std::string_view::npos;
}

bool readNavaids(const std::string& csvDir, std::vector<SourceNavaid>& out,
                 std::vector<FileTally>& tallies, std::string& error) {
  CsvTable t;
  if (!readNasrFile(csvDir, "NAV_BASE.csv", t, error)) return false;
  CsvColumns c(t, error);
  const int id = c.need("NAV_ID"), type = c.need("NAV_TYPE"), stateCode = c.need("STATE_CODE"),
            status = c.need("NAV_STATUS"), name = c.need("NAME"), lat = c.need("LAT_DECIMAL"),
            lon = c.need("LONG_DECIMAL"), elev = c.need("ELEV"), varn = c.need("MAG_VARN"),
            hemis = c.need("MAG_VARN_HEMIS"), freq = c.need("FREQ"), altCode = c.need("ALT_CODE"),
            ndbClass = c.need("NDB_CLASS_CODE");
  if (!c.ok()) return false;
  FileTally& tally =
      tallies.emplace_back(FileTally{"NAV_BASE.csv", 0, 0, FileTally::Yields::navaids});
  IdentCheck idents(kNavaidIdentLength);
  while (t.next(error)) {
    SourceNavaid n;
    n.row = navaidRow(trimmedField(t.at(type)), n.typeWord);
    std::string state = upperAscii(trimmedField(t.at(status)));
    if (n.row == 0 || state.find("DECOMMISSIONED") != std::string::npos ||
        state.find("SHUTDOWN") != std::string::npos)
      continue;
    ++tally.records;
    double mhz = 0, elevation = 0, variation = 0;
    n.ident = std::string(trimmedField(t.at(id)));
    // An NDB and a VOR may share an ident, two of one kind may not.
    if (!fieldPosition(t.at(lat), t.at(lon), n.pos) || !fieldNumber(t.at(freq), mhz) ||
        !idents.accept(n.ident, n.row == 2 ? "NDB" : "VOR")) {
      ++tally.refused;
      continue;
    }
    n.name = std::string(trimmedField(t.at(name)));
    n.state = upperAscii(trimmedField(t.at(stateCode)));
    n.frequency = n.row == 2 ? mhz : mhz * 100.0;  // as nav.dat stores them: kHz, 10 kHz units
    if (fieldNumber(t.at(elev), elevation) && std::fabs(elevation) < 1e6)
      n.elevation = std::lround(elevation);
    std::string_view h = trimmedField(t.at(hemis));
    if (fieldNumber(t.at(varn), variation) && std::fabs(variation) <= 180)
      n.variation = h == "W" ? -variation : variation;
    n.range = rangeOf(trimmedField(t.at(altCode)), trimmedField(t.at(ndbClass)));
    out.push_back(std::move(n));
  }
  return error.empty();
}

bool readFixes(const std::string& csvDir, std::vector<SourceFix>& out,
               std::vector<FileTally>& tallies, std::string& error) {
  CsvTable t;
  if (!readNasrFile(csvDir, "FIX_BASE.csv", t, error)) return false;
  CsvColumns c(t, error);
  const int id = c.need("FIX_ID"), lat = c.need("LAT_DECIMAL"), lon = c.need("LONG_DECIMAL"),
            use = c.need("FIX_USE_CODE");
  if (!c.ok()) return false;
  FileTally& tally = tallies.emplace_back(FileTally{"FIX_BASE.csv", 0, 0});
  IdentCheck idents(kFixIdentLength);
  while (t.next(error)) {
    ++tally.records;
    SourceFix f;
    f.ident = std::string(trimmedField(t.at(id)));
    if (!fieldPosition(t.at(lat), t.at(lon), f.pos) || !idents.accept(f.ident)) {
      ++tally.refused;
      continue;
    }
    std::string_view code = trimmedField(t.at(use));
    if (code == "WP" || code == "NRS" || code == "MW" || code == "VFR") f.useType = 'W';
    out.push_back(std::move(f));
  }
  return error.empty();
}

struct AirwayPoint {
  double sequence;
  std::string ident;
  bool navaidType;
  bool gapAfter;
};

}  // namespace

bool readNasrEnroute(const std::string& csvDir, Sources& s, std::vector<FileTally>& tallies,
                     std::string& error) {
  if (!readNavaids(csvDir, s.navaids, tallies, error) ||
      !readFixes(csvDir, s.fixes, tallies, error))
    return false;
  CsvTable t;
  if (!readNasrFile(csvDir, "AWY_SEG_ALT.csv", t, error)) return false;
  CsvColumns c(t, error);
  const int location = c.need("AWY_LOCATION"), id = c.need("AWY_ID"), seq = c.need("POINT_SEQ"),
            point = c.need("FROM_POINT"), pointType = c.need("FROM_PT_TYPE"),
            gap = c.need("AWY_SEG_GAP_FLAG");
  if (!c.ok()) return false;
  std::size_t records = 0, skipped = 0, unplaced = 0;

  // Where each ident is: a VOR before any other navaid of that ident, as airways name VORs.
  std::unordered_map<std::string, LatLon> navaidAt, fixAt;
  for (const SourceNavaid& n : s.navaids)
    if (n.row == 3 || !navaidAt.count(n.ident)) navaidAt[n.ident] = n.pos;
  for (const SourceFix& f : s.fixes) fixAt.try_emplace(f.ident, f.pos);
  auto place = [&](const AirwayPoint& p, LatLon& pos) {
    const auto& first = p.navaidType ? navaidAt : fixAt;
    const auto& second = p.navaidType ? fixAt : navaidAt;
    auto it = first.find(p.ident);
    if (it == first.end() && (it = second.find(p.ident)) == second.end()) return false;
    pos = it->second;
    return true;
  };

  std::map<std::string, std::vector<AirwayPoint>> airways;
  while (t.next(error)) {
    if (trimmedField(t.at(location)) != "C") continue;
    std::string name(trimmedField(t.at(id)));
    if (name.empty() || (name[0] != 'V' && name[0] != 'J')) continue;
    AirwayPoint p;
    ++records;
    if (!fieldNumber(t.at(seq), p.sequence)) {
      ++skipped;
      continue;
    }
    p.ident = std::string(trimmedField(t.at(point)));
    p.navaidType = navaidPointType(trimmedField(t.at(pointType)));
    p.gapAfter = trimmedField(t.at(gap)) == "Y";
    airways[name].push_back(std::move(p));
  }
  if (!error.empty()) return false;
  for (auto& [name, points] : airways) {
    std::stable_sort(points.begin(), points.end(), [](const AirwayPoint& x, const AirwayPoint& y) {
      return x.sequence < y.sequence;
    });
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
      if (points[k].gapAfter) continue;
      SourceSegment segment;
      if (!place(points[k], segment.pos1) || !place(points[k + 1], segment.pos2)) {
        ++unplaced;
        continue;
      }
      segment.fix1 = points[k].ident;
      segment.fix2 = points[k + 1].ident;
      segment.level = name[0] == 'J' ? 2 : 1;
      segment.airways.push_back(name);
      s.segments.push_back(std::move(segment));
    }
  }
  tallies.push_back({"AWY_SEG_ALT.csv", records, skipped, FileTally::Yields::airways, unplaced});
  return true;
}

}  // namespace databuild
