#include "tools/databuild/derive_navaids.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "aerodata/decode_tables.h"
#include "tools/databuild/source_text.h"

namespace databuild {

namespace {

// Lower ranks win an ident that occurs twice.
enum Rank { kVor = 0, kTacan = 1, kNdb = 2, kNone = 3 };

Rank rankOf(const SourceNavaid& n, std::string& type) {
  if (n.row == 3) {
    if (n.typeWord == "VORTAC")
      type = "VORTAC";
    else if (n.typeWord == "VOR-DME" || n.typeWord == "VOR/DME")
      type = "VORDME";
    else
      type = "VOR";
    return kVor;
  }
  if (n.row == 2) {
    type = "NDB";
    return kNdb;
  }
  if (n.row == 13 && n.typeWord == "TACAN") {
    type = "TACAN";
    return kTacan;
  }
  return kNone;
}

bool validIdent(const std::string& ident) {
  if (ident.empty() || ident.size() > 3) return false;
  for (char c : ident)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::int16_t clampShort(long v) {
  return static_cast<std::int16_t>(std::clamp<long>(v, -32768, 32767));
}

}  // namespace

char navaidClass(long rangeNm) { return rangeNm >= 100 ? 'H' : rangeNm >= 40 ? 'L' : 'T'; }

std::vector<BuiltNavaid> deriveNavaids(const std::vector<SourceNavaid>& source, const UsArea& area,
                                       const ModelVariation& variation) {
  struct Candidate {
    Rank rank;
    BuiltNavaid navaid;
  };
  std::map<std::string, Candidate> byIdent;
  for (const SourceNavaid& n : source) {
    std::string type;
    Rank rank = rankOf(n, type);
    if (rank == kNone) continue;
    std::string ident = upperAscii(n.ident);
    if (!validIdent(ident)) continue;
    int state = area.stateAt(n.pos);
    if (state < 0) continue;
    // The source's own state where it names one: near a border the area's nearest airports
    // may be the neighbour's.
    if (const int own = aerodata::stateIndexOf(n.state);
        !n.state.empty() && own != aerodata::kNoState)
      state = own;
    auto found = byIdent.find(ident);
    if (found != byIdent.end() && found->second.rank <= rank) continue;

    BuiltNavaid b;
    b.pos = n.pos;
    b.isVor = rank == kVor;
    b.isNdb = rank == kNdb;
    aerodata::NavaidRecord& r = b.record;
    r.ident = ident;
    r.name = upperAscii(n.name).substr(0, 19);
    r.state = aerodata::stateText(state);
    r.navClass = navaidClass(n.range);
    r.navType = type;
    r.magVar = static_cast<std::int8_t>(variation.at(n.pos, static_cast<double>(n.elevation)));
    if (b.isVor) b.declination = suiteVariation(n.variation);
    r.latitude = static_cast<float>(n.pos.lat);
    r.longitude = static_cast<float>(-n.pos.lon);
    double frequency = rank == kNdb ? n.frequency : n.frequency / 100.0;
    r.frequency = std::isfinite(frequency) && std::fabs(frequency) < 1e6
                      ? static_cast<float>(frequency)
                      : 0.0f;
    r.elevation = clampShort(n.elevation);
    byIdent[ident] = {rank, std::move(b)};
  }
  std::vector<BuiltNavaid> out;
  out.reserve(byIdent.size());
  for (auto& [ident, candidate] : byIdent) out.push_back(std::move(candidate.navaid));
  return out;
}

}  // namespace databuild
