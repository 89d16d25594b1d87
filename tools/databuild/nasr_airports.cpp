// The subscription's airports: APT_BASE, APT_RWY, APT_RWY_END and FRQ into source airports
// and city/state rows (rules in nasr_source.h).
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "aerodata/decode_tables.h"
#include "tools/databuild/nasr_fields.h"
#include "tools/databuild/nasr_source.h"
#include "tools/databuild/source_text.h"

namespace databuild {

namespace {

int siteKind(std::string_view code) {
  if (code == "A") return 1;
  if (code == "C") return 16;
  if (code == "H") return 17;
  return 0;
}

int sectionalIndexOf(std::string_view chart) {
  std::string name = upperAscii(chart);
  for (int i = 0; i < aerodata::kNoSectional; ++i)
    if (name == aerodata::sectionalText(i)) return i;
  return aerodata::kNoSectional;
}

int repairValue(std::string_view code) {
  if (code == "MAJOR") return 1;
  if (code == "MINOR") return 2;
  if (code == "NONE") return 3;
  return 0;
}

// The fuel codes of FUEL_TYPES ("100LL,A") as the services byte's bits 4-7 and the jet
// fuel byte.
void fuelBits(std::string_view codes, std::uint8_t& services, std::uint8_t& jet) {
  std::size_t from = 0;
  while (from <= codes.size()) {
    std::size_t end = codes.find_first_of(", ", from);
    if (end == std::string_view::npos) end = codes.size();
    std::string_view code = codes.substr(from, end - from);
    if (code == "80")
      services |= 0x10;
    else if (code == "100")
      services |= 0x20;
    else if (code == "100LL")
      services |= 0x40;
    else if (code == "115")
      services |= 0x80;
    else if (code == "A" || code == "A+" || code == "A++")
      jet |= 0x01;
    else if (code == "A1")
      jet |= 0x02;
    else if (code == "A1+")
      jet |= 0x04;
    else if (code == "B")
      jet |= 0x08;
    else if (code == "B+")
      jet |= 0x10;
    else if (code == "MOGAS")
      jet |= 0x20;
    from = end + 1;
  }
}

void ownershipOf(std::string_view owner, std::string_view use, SourceAirportDetails& d) {
  d.ownership = owner == "PU"   ? 0
                : owner == "PR" ? 1
                : owner == "MA" ? 2
                : owner == "MN" ? 3
                : owner == "MR" ? 4
                                : 5;
  d.privateUse = use == "PR";
  d.use = d.privateUse ? 1 : 0;
  if (d.privateUse && (d.ownership == 2 || d.ownership == 3)) d.use = d.ownership;
}

int edgeLightsOf(std::string_view code) {
  if (code == "HIGH") return 3;
  if (code == "MED") return 2;
  if (code == "LOW") return 1;
  if (code.empty() || code == "NONE") return 0;
  return 4;
}

int surfaceCodeOf(std::string_view code) {
  if (code == "ASPH") return 1;
  if (code == "CONC") return 2;
  if (code == "TURF") return 3;
  if (code == "DIRT") return 4;
  if (code == "GRVL") return 5;
  if (code == "WATER") return 13;
  if (code == "SNOW") return 14;
  return 0;
}

// The apt.dat row of a FREQ_USE word, 0 for one the suite does not keep.
int frequencyRow(std::string_view use) {
  std::string_view word = use.substr(0, use.find('/'));
  if (word == "D-ATIS" || word == "ATIS") return 50;
  if (word == "CTAF" || word == "UNICOM") return 51;
  if (word == "CD") return 52;
  if (word == "GND") return 53;
  if (word == "LCL") return 54;
  if (word == "APCH") return 55;
  if (word == "DEP") return 56;
  return 0;
}

// The leading number of a FREQ value ("135.65", "118.2 ;NORTH"), in the VHF air band.
bool vhfFrequency(std::string_view text, double& mhz) {
  text = trimmedField(text);
  std::size_t n = 0;
  while (n < text.size() && ((text[n] >= '0' && text[n] <= '9') || text[n] == '.')) ++n;
  return fieldNumber(text.substr(0, n), mhz) && mhz >= 108.0 && mhz <= 137.0;
}

struct RunwayEnds {
  std::map<std::string, LatLon> byEnd;  // RWY_END_ID -> position
};

bool parseEffectiveDate(std::string_view text, common::DataCycle& cycle) {
  std::string line(trimmedField(text));
  for (char& c : line)
    if (c == '/') c = '-';
  auto parsed = common::parseDataCycle(line + " FAA NASR");
  if (!parsed) return false;
  cycle = *parsed;
  return true;
}

}  // namespace

bool readNasrAirports(const std::string& csvDir, std::vector<SourceAirport>& airports,
                      std::vector<CityRow>& cities, common::DataCycle& cycle, std::size_t& skipped,
                      std::string& error) {
  CsvTable base, runways, ends, frequencies;
  if (!readNasrFile(csvDir, "APT_BASE.csv", base, error)) return false;
  CsvColumns a(base, error);
  const int effDate = a.need("EFF_DATE"), siteNo = a.need("SITE_NO"),
            siteType = a.need("SITE_TYPE_CODE"), arptId = a.need("ARPT_ID"),
            icaoId = a.need("ICAO_ID"), arptName = a.need("ARPT_NAME"), city = a.need("CITY"),
            state = a.need("STATE_CODE"), country = a.need("COUNTRY_CODE"),
            status = a.need("ARPT_STATUS"), lat = a.need("LAT_DECIMAL"),
            lon = a.need("LONG_DECIMAL"), elev = a.need("ELEV"), magVarn = a.need("MAG_VARN"),
            magHemis = a.need("MAG_HEMIS"), magYear = a.need("MAG_VARN_YEAR"),
            chart = a.need("CHART_NAME"), fss = a.need("FSS_ID"),
            owner = a.need("OWNERSHIP_TYPE_CODE"), use = a.need("FACILITY_USE_CODE"),
            fuel = a.need("FUEL_TYPES"), airframe = a.need("AIRFRAME_REPAIR_SER_CODE"),
            engine = a.need("PWR_PLANT_REPAIR_SER"), tower = a.need("TWR_TYPE_CODE");
  if (!a.ok()) return false;
  if (!readNasrFile(csvDir, "APT_RWY.csv", runways, error)) return false;
  CsvColumns r(runways, error);
  const int rSite = r.need("SITE_NO"), rId = r.need("RWY_ID"), rLen = r.need("RWY_LEN"),
            rWidth = r.need("RWY_WIDTH"), rSurface = r.need("SURFACE_TYPE_CODE"),
            rLights = r.need("RWY_LGT_CODE");
  if (!r.ok()) return false;
  if (!readNasrFile(csvDir, "APT_RWY_END.csv", ends, error)) return false;
  CsvColumns e(ends, error);
  const int eSite = e.need("SITE_NO"), eRwy = e.need("RWY_ID"), eEnd = e.need("RWY_END_ID"),
            eLat = e.need("LAT_DECIMAL"), eLon = e.need("LONG_DECIMAL");
  if (!e.ok()) return false;
  if (!readNasrFile(csvDir, "FRQ.csv", frequencies, error)) return false;
  CsvColumns f(frequencies, error);
  const int fFacility = f.need("SERVICED_FACILITY"), fFreq = f.need("FREQ"),
            fUse = f.need("FREQ_USE"), fCall = f.need("TOWER_OR_COMM_CALL");
  if (!f.ok()) return false;

  if (base.rows() == 0 || !parseEffectiveDate(base.at(0, effDate), cycle)) {
    error = base.name() + ": no effective date (EFF_DATE YYYY/MM/DD) in its first record";
    return false;
  }

  // Runway ends by site and runway.
  std::unordered_map<std::string, RunwayEnds> endsOf;
  for (std::size_t i = 0; i < ends.rows(); ++i) {
    LatLon p;
    if (!fieldPosition(ends.at(i, eLat), ends.at(i, eLon), p))
      continue;  // blank: the reference point
    std::string key = std::string(trimmedField(ends.at(i, eSite))) + "|" +
                      std::string(trimmedField(ends.at(i, eRwy)));
    endsOf[key].byEnd[std::string(trimmedField(ends.at(i, eEnd)))] = p;
  }

  std::unordered_map<std::string, std::size_t> bySite, byArptId;
  for (std::size_t i = 0; i < base.rows(); ++i) {
    SourceAirport ap;
    ap.kind = siteKind(trimmedField(base.at(i, siteType)));
    std::string_view status_ = trimmedField(base.at(i, status));
    ap.closed = status_ == "CI" || status_ == "CP";
    std::string faa(trimmedField(base.at(i, arptId)));
    std::string icao(trimmedField(base.at(i, icaoId)));
    ap.ident = icao.empty() ? faa : icao;
    ap.name = std::string(trimmedField(base.at(i, arptName)));
    double elevation = 0;
    if (fieldNumber(base.at(i, elev), elevation) && std::fabs(elevation) < 1e6)
      ap.elevation = std::lround(elevation);
    ap.tower = trimmedField(base.at(i, tower)).substr(0, 4) == "ATCT";
    SourceAirportDetails d;
    LatLon pos;
    if (fieldPosition(base.at(i, lat), base.at(i, lon), pos)) d.reference = pos;
    d.fss = upperAscii(trimmedField(base.at(i, fss)));
    d.sectionalIndex = sectionalIndexOf(trimmedField(base.at(i, chart)));
    ownershipOf(trimmedField(base.at(i, owner)), trimmedField(base.at(i, use)), d);
    d.airframeRepair = repairValue(trimmedField(base.at(i, airframe)));
    d.engineRepair = repairValue(trimmedField(base.at(i, engine)));
    fuelBits(trimmedField(base.at(i, fuel)), d.fuelServices, d.jetFuels);
    double variation, year;
    std::string_view hemisphere = trimmedField(base.at(i, magHemis));
    if (fieldNumber(base.at(i, magVarn), variation) && fieldNumber(base.at(i, magYear), year) &&
        (hemisphere == "E" || hemisphere == "W") && std::fabs(variation) <= 180) {
      d.hasVariation = true;
      d.variationEast = hemisphere == "E" ? variation : -variation;
      d.variationEpoch = year;
    }
    ap.details = d;
    if (ap.ident.empty()) {
      ++skipped;
      continue;
    }
    if (d.reference) {
      std::string_view countryCode = trimmedField(base.at(i, country));
      cities.push_back(
          {icao, faa, faa, std::string(trimmedField(base.at(i, city))),
           std::string(countryCode) + "-" + std::string(trimmedField(base.at(i, state))),
           std::string(countryCode), *d.reference});
    }
    bySite.emplace(std::string(trimmedField(base.at(i, siteNo))), airports.size());
    byArptId.emplace(faa, airports.size());
    airports.push_back(std::move(ap));
  }

  for (std::size_t i = 0; i < runways.rows(); ++i) {
    std::string site(trimmedField(runways.at(i, rSite)));
    auto found = bySite.find(site);
    if (found == bySite.end()) {
      ++skipped;
      continue;
    }
    SourceAirport& ap = airports[found->second];
    std::string id(trimmedField(runways.at(i, rId)));
    std::size_t slash = id.find('/');
    const RunwayEnds* known = nullptr;
    if (auto it = endsOf.find(site + "|" + id); it != endsOf.end()) known = &it->second;
    auto endAt = [&](const std::string& end) -> const LatLon* {
      if (known == nullptr) return nullptr;
      auto p = known->byEnd.find(end);
      return p == known->byEnd.end() ? nullptr : &p->second;
    };
    if (slash == std::string::npos) {
      // A helipad ("H1"): no runway of the suite's, but a place on the field.
      if (const LatLon* p = endAt(id)) ap.helipads.push_back(*p);
      continue;
    }
    SourceRunway rw;
    rw.end1 = id.substr(0, slash);
    rw.end2 = id.substr(slash + 1);
    const LatLon* a1 = endAt(rw.end1);
    const LatLon* b1 = endAt(rw.end2);
    LatLon reference = ap.details->reference.value_or(LatLon{});
    rw.a = a1 && b1 ? *a1 : reference;
    rw.b = a1 && b1 ? *b1 : reference;
    double length = 0, width = 0;
    if (fieldNumber(runways.at(i, rLen), length) && length > 0 && length < 100000)
      rw.lengthFeet = length;
    if (fieldNumber(runways.at(i, rWidth), width) && width >= 0 && width < 10000)
      rw.widthFeet = width;
    std::string surface = upperAscii(trimmedField(runways.at(i, rSurface)));
    rw.surface = surfaceCodeOf(surface);
    if (rw.surface == 0) rw.surfaceText = surface;
    rw.edgeLights = edgeLightsOf(trimmedField(runways.at(i, rLights)));
    if (!(a1 && b1) && !ap.details->reference) {
      ++skipped;  // a runway that is nowhere
      continue;
    }
    ap.runways.push_back(std::move(rw));
  }

  std::vector<std::vector<SourceFrequency>> unicoms(airports.size());
  for (std::size_t i = 0; i < frequencies.rows(); ++i) {
    auto found = byArptId.find(std::string(trimmedField(frequencies.at(i, fFacility))));
    if (found == byArptId.end()) continue;  // an ARTCC's, an FSS's, or another country's
    std::string_view use_ = trimmedField(frequencies.at(i, fUse));
    int row = frequencyRow(use_);
    double mhz;
    if (row == 0 || !vhfFrequency(frequencies.at(i, fFreq), mhz)) continue;
    SourceFrequency fr{row, mhz, std::string(trimmedField(frequencies.at(i, fCall)))};
    if (use_.substr(0, 6) == "UNICOM")
      unicoms[found->second].push_back(std::move(fr));
    else
      airports[found->second].frequencies.push_back(std::move(fr));
  }
  for (std::size_t i = 0; i < airports.size(); ++i)
    for (SourceFrequency& fr : unicoms[i]) airports[i].frequencies.push_back(std::move(fr));
  return true;
}

}  // namespace databuild
