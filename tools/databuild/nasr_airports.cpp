// The subscription's airports: APT_BASE, APT_RWY, APT_RWY_END and FRQ into source airports
// and city/state rows (rules in nasr_source.h).
#include <cmath>
#include <map>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

#include "aerodata/decode_tables.h"
#include "tools/databuild/batch_queue.h"
#include "tools/databuild/copied_records.h"
#include "tools/databuild/key_index.h"
#include "tools/databuild/nasr_fields.h"
#include "tools/databuild/nasr_frequency_use.h"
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
  // The table by name, the first of a name kept: a national file asks a million times.
  static const std::unordered_map<std::string, int> kByName = [] {
    std::unordered_map<std::string, int> byName;
    for (int i = 0; i < aerodata::kNoSectional; ++i)
      byName.try_emplace(aerodata::sectionalText(i), i);
    return byName;
  }();
  const auto found = kByName.find(upperAscii(chart));
  return found == kByName.end() ? aerodata::kNoSectional : found->second;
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

// The columns read from each file, looked up in the order they are declared (the first
// missing one is the error).
struct BaseColumns {
  explicit BaseColumns(CsvColumns& a)
      : effDate(a.need("EFF_DATE")),
        siteNo(a.need("SITE_NO")),
        siteType(a.need("SITE_TYPE_CODE")),
        arptId(a.need("ARPT_ID")),
        icaoId(a.need("ICAO_ID")),
        arptName(a.need("ARPT_NAME")),
        city(a.need("CITY")),
        state(a.need("STATE_CODE")),
        country(a.need("COUNTRY_CODE")),
        status(a.need("ARPT_STATUS")),
        lat(a.need("LAT_DECIMAL")),
        lon(a.need("LONG_DECIMAL")),
        elev(a.need("ELEV")),
        magVarn(a.need("MAG_VARN")),
        magHemis(a.need("MAG_HEMIS")),
        magYear(a.need("MAG_VARN_YEAR")),
        chart(a.need("CHART_NAME")),
        fss(a.need("FSS_ID")),
        owner(a.need("OWNERSHIP_TYPE_CODE")),
        use(a.need("FACILITY_USE_CODE")),
        fuel(a.need("FUEL_TYPES")),
        airframe(a.need("AIRFRAME_REPAIR_SER_CODE")),
        engine(a.need("PWR_PLANT_REPAIR_SER")),
        tower(a.need("TWR_TYPE_CODE")) {}
  const int effDate, siteNo, siteType, arptId, icaoId, arptName, city, state, country, status, lat,
      lon, elev, magVarn, magHemis, magYear, chart, fss, owner, use, fuel, airframe, engine, tower;
};

struct RunwayColumns {
  explicit RunwayColumns(CsvColumns& r)
      : site(r.need("SITE_NO")),
        id(r.need("RWY_ID")),
        length(r.need("RWY_LEN")),
        width(r.need("RWY_WIDTH")),
        surface(r.need("SURFACE_TYPE_CODE")),
        lights(r.need("RWY_LGT_CODE")) {}
  const int site, id, length, width, surface, lights;
};

struct RunwayEndColumns {
  explicit RunwayEndColumns(CsvColumns& e)
      : site(e.need("SITE_NO")),
        runway(e.need("RWY_ID")),
        end(e.need("RWY_END_ID")),
        lat(e.need("LAT_DECIMAL")),
        lon(e.need("LONG_DECIMAL")) {}
  const int site, runway, end, lat, lon;
};

struct FrequencyColumns {
  explicit FrequencyColumns(CsvColumns& f)
      : facilityType(f.need("FACILITY_TYPE")),
        facility(f.need("SERVICED_FACILITY")),
        approachCall(f.need("PRIMARY_APPROACH_RADIO_CALL")),
        freq(f.need("FREQ")),
        use(f.need("FREQ_USE")),
        remark(f.need("REMARK")) {}
  const int facilityType, facility, approachCall, freq, use, remark;
};

// Opens one file and finds its columns by its header; nothing when either fails (the error says
// why).
template <typename Columns>
std::optional<Columns> readTable(const std::string& csvDir, const char* file, CsvTable& table,
                                 std::string& error) {
  if (!readNasrFile(csvDir, file, table, error)) return std::nullopt;
  CsvColumns found(table, error);
  Columns columns(found);
  if (!found.ok()) return std::nullopt;
  return columns;
}

// Runway ends by "site|runway", those with a position (a blank one is the reference point).
std::unordered_map<std::string, RunwayEnds> runwayEndsBySite(CsvTable& ends,
                                                             const RunwayEndColumns& e,
                                                             std::string& error) {
  std::unordered_map<std::string, RunwayEnds> endsOf;
  while (ends.next(error)) {
    LatLon p;
    if (!fieldPosition(ends.at(e.lat), ends.at(e.lon), p)) continue;  // blank: the reference point
    std::string key = std::string(trimmedField(ends.at(e.site))) + "|" +
                      std::string(trimmedField(ends.at(e.runway)));
    endsOf[key].byEnd[std::string(trimmedField(ends.at(e.end)))] = p;
  }
  return endsOf;
}

// The details of an APT_BASE record: reference point, services and magnetic variation.
template <typename Record>
SourceAirportDetails detailsOf(const Record& base, const BaseColumns& c) {
  SourceAirportDetails d;
  LatLon pos;
  if (fieldPosition(base.at(c.lat), base.at(c.lon), pos)) d.reference = pos;
  d.fss = upperAscii(trimmedField(base.at(c.fss)));
  d.sectionalIndex = sectionalIndexOf(trimmedField(base.at(c.chart)));
  ownershipOf(trimmedField(base.at(c.owner)), trimmedField(base.at(c.use)), d);
  d.airframeRepair = repairValue(trimmedField(base.at(c.airframe)));
  d.engineRepair = repairValue(trimmedField(base.at(c.engine)));
  fuelBits(trimmedField(base.at(c.fuel)), d.fuelServices, d.jetFuels);
  double variation, year;
  std::string_view hemisphere = trimmedField(base.at(c.magHemis));
  if (fieldNumber(base.at(c.magVarn), variation) && fieldNumber(base.at(c.magYear), year) &&
      (hemisphere == "E" || hemisphere == "W") && std::fabs(variation) <= 180) {
    d.hasVariation = true;
    d.variationEast = hemisphere == "E" ? variation : -variation;
    d.variationEpoch = year;
  }
  return d;
}

// The airport of an APT_BASE record, known by ident.
template <typename Record>
SourceAirport airportOf(const Record& base, const BaseColumns& c, std::string ident) {
  SourceAirport ap;
  ap.kind = siteKind(trimmedField(base.at(c.siteType)));
  std::string_view status_ = trimmedField(base.at(c.status));
  ap.closed = status_ == "CI" || status_ == "CP";
  ap.ident = std::move(ident);
  ap.name = std::string(trimmedField(base.at(c.arptName)));
  double elevation = 0;
  if (fieldNumber(base.at(c.elev), elevation) && std::fabs(elevation) < 1e6)
    ap.elevation = std::lround(elevation);
  ap.tower = trimmedField(base.at(c.tower)).substr(0, 4) == "ATCT";
  ap.details = detailsOf(base, c);
  return ap;
}

// Where each airport went in the list, by SITE_NO and by FAA ident.
struct AirportIndex {
  KeyIndex bySite, byArptId;
};

// An APT_BASE record as read, ready to be placed: its airport, the city row it gives when it
// has a reference point, and the keys it is found by.
struct BaseRecord {
  std::string date, faa, site;
  SourceAirport airport;
  std::optional<CityRow> city;
};

BaseRecord baseRecordOf(const CopiedRecords::Record& base, const BaseColumns& c) {
  BaseRecord r;
  r.date = trimmedField(base.at(c.effDate));
  r.faa = trimmedField(base.at(c.arptId));
  std::string icao(trimmedField(base.at(c.icaoId)));
  r.site = trimmedField(base.at(c.siteNo));
  // Known by its ICAO ident, else by its FAA one.
  r.airport = airportOf(base, c, icao.empty() ? r.faa : icao);
  if (r.airport.details->reference) {
    std::string_view countryCode = trimmedField(base.at(c.country));
    r.city = CityRow{icao,
                     r.faa,
                     r.faa,
                     std::string(trimmedField(base.at(c.city))),
                     std::string(countryCode) + "-" + std::string(trimmedField(base.at(c.state))),
                     std::string(countryCode),
                     *r.airport.details->reference};
  }
  return r;
}

// The airports of APT_BASE from the record read last on, and a city row for each with a
// reference point. The records are read and made into airports on threads of their own while
// this one places them, in the file's order.
AirportIndex addBaseAirports(CsvTable& base, const BaseColumns& c,
                             std::vector<SourceAirport>& airports, std::vector<CityRow>& cities,
                             FileTally& tally, std::string& error) {
  AirportIndex index;
  IdentCheck idents(kAirportIdentLength);
  // Room for them all at once: a national file's million records would move many times.
  const std::size_t expected = base.recordsEstimate();
  airports.reserve(expected);
  cities.reserve(expected);
  idents.reserve(expected);
  index.bySite.reserve(expected);
  index.byArptId.reserve(expected);
  // Every record names the first one's effective date.
  const std::string first(trimmedField(base.at(c.effDate)));

  // Three threads, each a batch of records at a time: one reads the file, one makes the
  // airports of what it read, and this one places them.
  constexpr std::size_t kBatch = 4096;
  BatchQueue<CopiedRecords> copied(4);
  BatchQueue<std::vector<BaseRecord>> read(4);
  std::string readError;
  std::thread reader([&] {
    CopiedRecords batch;
    do {
      batch.add(base);
      if (batch.size() == kBatch && !copied.push(std::exchange(batch, {}))) return;
    } while (base.next(readError));
    if (batch.size() > 0) copied.push(std::move(batch));
    copied.close();
  });
  std::thread maker([&] {
    CopiedRecords records;
    while (copied.pop(records)) {
      std::vector<BaseRecord> batch;
      batch.reserve(records.size());
      for (std::size_t i = 0; i < records.size(); ++i)
        batch.push_back(baseRecordOf(records.record(i), c));
      if (!read.push(std::move(batch))) {
        copied.stop();
        return;
      }
    }
    read.close();
  });
  std::vector<BaseRecord> batch;
  while (error.empty() && read.pop(batch)) {
    for (std::size_t i = 0; i < batch.size(); ++i) {
      BaseRecord& r = batch[i];
      ++tally.records;
      if (r.date != first) {
        error = base.name() + ": record " + std::to_string(tally.records) +
                " has the effective date " + r.date + " where the first has " + first;
        break;
      }
      // The next record's key slots come into the cache while this one is placed.
      if (i + 1 < batch.size()) {
        const BaseRecord& next = batch[i + 1];
        idents.prefetch(next.airport.ident);
        index.bySite.prefetch(next.site);
        index.byArptId.prefetch(next.faa);
      }
      if (!idents.accept(r.airport.ident)) {
        ++tally.refused;
        continue;
      }
      if (r.city) cities.push_back(std::move(*r.city));
      const auto at = static_cast<std::uint32_t>(airports.size());
      index.bySite.insert(r.site, at);
      index.byArptId.insert(r.faa, at);
      airports.push_back(std::move(r.airport));
    }
  }
  read.stop();
  maker.join();
  reader.join();
  if (error.empty()) error = readError;
  return index;
}

// The runways and helipads of APT_RWY onto their airports, placed by their ends when both are
// known, else at the airport's reference point.
void addRunways(CsvTable& runways, const RunwayColumns& c,
                const std::unordered_map<std::string, RunwayEnds>& endsOf,
                const AirportIndex& index, std::vector<SourceAirport>& airports, FileTally& tally,
                std::string& error) {
  while (runways.next(error)) {
    ++tally.records;
    std::string site(trimmedField(runways.at(c.site)));
    const std::uint32_t found = index.bySite.find(site);
    if (found == KeyIndex::kNone) {
      ++tally.refused;
      continue;
    }
    SourceAirport& ap = airports[found];
    std::string id(trimmedField(runways.at(c.id)));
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
    if (fieldNumber(runways.at(c.length), length) && length > 0 && length < 100000)
      rw.lengthFeet = length;
    if (fieldNumber(runways.at(c.width), width) && width >= 0 && width < 10000)
      rw.widthFeet = width;
    std::string surface = upperAscii(trimmedField(runways.at(c.surface)));
    rw.surface = surfaceCodeOf(surface);
    if (rw.surface == 0) rw.surfaceText = surface;
    rw.edgeLights = edgeLightsOf(trimmedField(runways.at(c.lights)));
    if (!(a1 && b1) && !ap.details->reference) {
      ++tally.refused;  // a runway that is nowhere
      continue;
    }
    ap.runways.push_back(std::move(rw));
  }
}

// The kept frequencies of FRQ onto the airports they serve, an approach or departure row
// named by its approach control.
void addFrequencies(CsvTable& frequencies, const FrequencyColumns& c, const AirportIndex& index,
                    std::vector<SourceAirport>& airports, std::string& error) {
  while (frequencies.next(error)) {
    const std::uint32_t found = index.byArptId.find(trimmedField(frequencies.at(c.facility)));
    if (found == KeyIndex::kNone) continue;  // an ARTCC's, an FSS's, or another country's
    const FrequencyUse use =
        frequencyUseOf(trimmedField(frequencies.at(c.facilityType)),
                       trimmedField(frequencies.at(c.use)), trimmedField(frequencies.at(c.remark)));
    double mhz;
    if (use.row == 0 || !vhfFrequency(frequencies.at(c.freq), mhz)) continue;
    std::string name;
    if (use.row == 55 || use.row == 56)
      name = use.facilityName.empty() ? std::string(trimmedField(frequencies.at(c.approachCall)))
                                      : use.facilityName;
    airports[found].frequencies.push_back(
        {use.row, mhz, std::move(name), use.primary, use.secondary});
  }
}

}  // namespace

bool readNasrAirports(const std::string& csvDir, std::vector<SourceAirport>& airports,
                      std::vector<CityRow>& cities, common::DataCycle& cycle,
                      std::vector<FileTally>& tallies, std::string& error) {
  CsvTable base, runways, ends, frequencies;
  const auto baseColumns = readTable<BaseColumns>(csvDir, "APT_BASE.csv", base, error);
  if (!baseColumns) return false;
  const auto runwayColumns = readTable<RunwayColumns>(csvDir, "APT_RWY.csv", runways, error);
  if (!runwayColumns) return false;
  const auto endColumns = readTable<RunwayEndColumns>(csvDir, "APT_RWY_END.csv", ends, error);
  if (!endColumns) return false;
  const auto frequencyColumns = readTable<FrequencyColumns>(csvDir, "FRQ.csv", frequencies, error);
  if (!frequencyColumns) return false;

  // Each file is read once, a record at a time: the airports before what is placed on them.
  if (!base.next(error) || !parseEffectiveDate(base.at(baseColumns->effDate), cycle)) {
    if (error.empty())
      error = base.name() + ": no effective date (EFF_DATE YYYY/MM/DD) in its first record";
    return false;
  }
  if (std::string why = effectiveDateRefusal(
          cycle, std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
      !why.empty()) {
    error = base.name() + ": " + why;
    return false;
  }
  const auto endsOf = runwayEndsBySite(ends, *endColumns, error);
  if (!error.empty()) return false;
  FileTally& baseTally =
      tallies.emplace_back(FileTally{"APT_BASE.csv", 0, 0, FileTally::Yields::airports});
  const AirportIndex index =
      addBaseAirports(base, *baseColumns, airports, cities, baseTally, error);
  if (!error.empty()) return false;
  FileTally& runwayTally = tallies.emplace_back(FileTally{"APT_RWY.csv", 0, 0});
  addRunways(runways, *runwayColumns, endsOf, index, airports, runwayTally, error);
  if (!error.empty()) return false;
  addFrequencies(frequencies, *frequencyColumns, index, airports, error);
  return error.empty();
}

}  // namespace databuild
