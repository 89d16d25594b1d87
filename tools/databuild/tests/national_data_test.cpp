// The national data as delivered: its size, every index searched with the suite's own
// look-up, well-known airports, every airport's and navaid's magnetic variation against the
// World Magnetic Model, and the airways checked against awy.dat's segments directly, without the
// builder's chaining code.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "aerodata/airport_file.h"
#include "aerodata/decode_tables.h"
#include "aerodata/frequency_file.h"
#include "aerodata/ident_index.h"
#include "aerodata/intersection_file.h"
#include "aerodata/navaid_file.h"
#include "aerodata/record_layout.h"
#include "tests/support/national_data.h"
#include "tools/databuild/wmm_coefficients.h"
#include "tools/databuild/world_magnetic_model.h"

namespace {

namespace fs = std::filesystem;

// A set NAVSUITE_CACHE is taken as it stands, even when empty; only an unset one falls back to
// HOME. With neither set the result is "/.cache/navsuite-sources" at the file system's root.
std::string sourceCache() {
  const char* cache = std::getenv("NAVSUITE_CACHE");
  const char* home = std::getenv("HOME");
  return cache ? cache : std::string(home ? home : "") + "/.cache/navsuite-sources";
}

std::string awySource() { return sourceCache() + "/fg/awy.dat.gz"; }

// A file that cannot be opened reads as an empty string, not as an error, so callers check for
// content themselves. Binary mode keeps each "\r\n" and makes string positions equal to file
// offsets.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class NationalData : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = nationalDataDir();
    requireNationalData({"apt.idx", "low.dat"});
  }
  fs::path dir_;
};

TEST_F(NationalData, HoldsTheExpectedNumbersOfRecords) {
  struct Case {
    const char* file;
    std::uintmax_t recordSize, atLeast;
  } cases[] = {{"apt.dat", 95, 12000},
               {"rwy.dat", 73, 14000},
               {"nav.dat", 49, 1500},
               {"intx.dat", 39, 50000}};
  for (const Case& c : cases) {
    // file_size throws when the file is missing, which fails the test before either check.
    std::uintmax_t size = fs::file_size(dir_ / c.file);
    // A remainder means a cut or padded record: 190 bytes of apt.dat are two records, 200 bytes
    // are two and 10 stray bytes. The count below is meaningful only when this is zero.
    EXPECT_EQ(size % c.recordSize, 0u) << c.file;
    EXPECT_GE(size / c.recordSize, c.atLeast) << c.file;
    std::printf("%s: %ju records\n", c.file, size / c.recordSize);
  }
}

TEST_F(NationalData, EveryIdentOfEveryIndexIsFoundAtItsOwnOffset) {
  for (const char* name : {"apt.idx", "freq.idx", "nav.idx", "intx.idx", "low.idx", "jet.idx"}) {
    // A line of apt.idx holds an ident and two offsets, a line of the other indexes an ident and
    // one. The number also picks the look-up used below.
    const int offsets = std::strcmp(name, "apt.idx") == 0 ? 2 : 1;
    const std::string path = (dir_ / name).string();
    std::string text = readFile(path);
    // The first line, newline included, sets the length for the whole file. With no newline, find
    // gives npos and adding 1 wraps to 0, so the next check stops the test before 0 is used as a
    // divisor or a step.
    std::size_t length = text.find('\n') + 1;
    ASSERT_GT(length, 1u) << name;
    ASSERT_EQ(text.size() % length, 0u) << name << ": lines of equal length";
    std::string previous;
    std::size_t lines = 0, found = 0;
    for (std::size_t at = 0; at < text.size(); at += length, ++lines) {
      // Stepping by a fixed length proves nothing by itself; finding "\r\n" at the end of each
      // step shows that the steps and the real lines agree.
      ASSERT_EQ(text.compare(at + length - 2, 2, "\r\n"), 0) << name << " line " << lines;
      std::istringstream in(text.substr(at, length));
      std::string ident;
      long first = -1, second = -1;
      in >> ident >> first;
      if (offsets == 2) in >> second;
      // Strictly ascending in byte order, so a repeated ident fails as well as one out of place.
      // The empty starting value sorts before any ident.
      ASSERT_LT(previous, ident) << name << ": sorted";
      previous = ident;
      if (offsets == 1) {
        aerodata::IdentLookup lookup = aerodata::findIdent(ident, path);
        found += lookup.offset == first;
        EXPECT_EQ(lookup.offset, first) << name << " " << ident;
      } else {
        auto search = aerodata::searchIdentIndexFile(path, ident, 2);
        // The entry is tested before it is dereferenced, so an ident that is not found counts as a
        // failure and does not crash the test. Both offsets must match.
        bool ok =
            search.entry && search.entry->offset == first && search.entry->secondOffset == second;
        found += ok;
        EXPECT_TRUE(ok) << name << " " << ident;
      }
    }
    std::printf("%s: %zu of %zu idents found at their offsets\n", name, found, lines);
  }
}

TEST_F(NationalData, SanFranciscoInternational) {
  fs::path previous = fs::current_path();
  // findAirport is given no directory, so the test enters the data directory for the call. The old
  // directory is restored before the first ASSERT, because a failing ASSERT returns at once and
  // would leave later tests of this process in the wrong place.
  fs::current_path(dir_);
  aerodata::LoadedAirport ksfo;
  aerodata::Lookup lookup = aerodata::findAirport("KSFO", ksfo);
  fs::current_path(previous);
  ASSERT_TRUE(lookup.found);
  EXPECT_EQ(ksfo.airport.name, "SAN FRANCISCO INTL");
  EXPECT_EQ(ksfo.airport.city, "SAN FRANCISCO");
  EXPECT_NEAR(ksfo.airport.latitude, 37.6198, 0.001);
  // Longitudes are west positive here, so 122.3748 W has no minus sign.
  EXPECT_NEAR(ksfo.airport.longitude, 122.3748, 0.001);
  EXPECT_EQ(ksfo.airport.elevation, 13);
  EXPECT_NEAR(ksfo.airport.ctaf, 120.50, 0.001) << "the tower's, not the UNICOM's 122.95";
  EXPECT_STREQ(aerodata::towerText(ksfo.airport.services), "Y");
  EXPECT_STREQ(aerodata::stateText(ksfo.airport.stateIndex), "CA");
  ASSERT_EQ(ksfo.runways.count, 4);
  // A set makes the order of the runway entries irrelevant. Together with the count of four it
  // also rules out a runway listed twice.
  std::set<std::string> idents;
  for (int i = 0; i < ksfo.runways.count; ++i) idents.insert(ksfo.runways.entries[i].runwayIdent);
  EXPECT_EQ(idents, (std::set<std::string>{"01L/19R", "01R/19L", "10L/28R", "10R/28L"}));
  // East is negative: -13 is 13 E. Two neighbouring whole degrees are accepted because the rounded
  // value depends on the model's date.
  EXPECT_TRUE(ksfo.airport.magVar == -13 || ksfo.airport.magVar == -14)
      << "the World Magnetic Model's 13 E, not the SFO VOR's 17 E: " << int{ksfo.airport.magVar};
}

TEST_F(NationalData, PaloAltoRunwayIsNumberedAtBothEndsAndItsTowerIsItsCtaf) {
  fs::path previous = fs::current_path();
  fs::current_path(dir_);
  aerodata::LoadedAirport kpao;
  aerodata::Lookup lookup = aerodata::findAirport("KPAO", kpao);
  fs::current_path(previous);
  ASSERT_TRUE(lookup.found);
  // An ASSERT, since the next line reads the first entry.
  ASSERT_EQ(kpao.runways.count, 1);
  EXPECT_EQ(kpao.runways.entries[0].runwayIdent, "13/31") << "apt.dat writes its 13 end xxx";
  // A part-time tower with no CTAF row: the tower frequency is the CTAF when it closes.
  EXPECT_NEAR(kpao.airport.ctaf, 118.60, 0.001);
}

// Each of these towered airports lists UNICOM 122.95 besides its towers: its CTAF is its first
// tower frequency, the one its frequency record lists first.
TEST_F(NationalData, ToweredAirportsHaveTheirTowerAsTheirCtaf) {
  struct Case {
    const char* ident;
    double tower;
  } cases[] = {{"KSEA", 119.90}, {"KPDX", 123.77}, {"KCOS", 133.15}, {"KBOS", 132.22},
               {"KALB", 119.50}, {"KPHX", 118.70}, {"KTUS", 119.00}};
  fs::path previous = fs::current_path();
  fs::current_path(dir_);
  for (const Case& c : cases) {
    aerodata::LoadedAirport airport;
    aerodata::FrequencyRecord frequencies;
    const bool found = aerodata::findAirport(c.ident, airport).found &&
                       aerodata::findFrequencies(c.ident, frequencies).found;
    EXPECT_TRUE(found) << c.ident;
    // The loop goes on instead of asserting, so the remaining airports are still checked and the
    // working directory is restored after the loop.
    if (!found) continue;
    EXPECT_STREQ(aerodata::towerText(airport.airport.services), "Y") << c.ident;
    EXPECT_NEAR(airport.airport.ctaf, c.tower, 0.001) << c.ident;
    // Compared exactly, unlike the line above: the airport record and the frequency record must
    // hold the same value, not two roundings of it.
    EXPECT_EQ(airport.airport.ctaf, frequencies.tower[0]) << c.ident;
  }
  fs::current_path(previous);
}

// What a record of apt.dat or nav.dat says about its point's variation.
struct PointVariation {
  std::string ident;
  float latitude, longitude;  // west positive
  double elevationFeet;
  // Whole degrees, west positive like the longitude.
  int magVar;
};

// Size is given by the caller and Decode is deduced. One template serves both files because the
// two decoded records use the same field names.
template <std::size_t Size, typename Decode>
std::vector<PointVariation> pointsOf(const std::string& data, Decode decode) {
  std::vector<PointVariation> out;
  // A partial record at the end is left out rather than read past the data.
  for (std::size_t at = 0; at + Size <= data.size(); at += Size) {
    unsigned char bytes[Size];
    // The copy gives decode an array of unsigned bytes whose length is part of its type, which a
    // pointer into the string would not.
    std::memcpy(bytes, data.data() + at, Size);
    const auto r = decode(bytes);
    out.push_back({r.ident, r.latitude, r.longitude, static_cast<double>(r.elevation), r.magVar});
  }
  return out;
}

// The builder's model date is the day it ran; the model moves about 0.1 degree a year, so the
// rounded variation stays within a degree of today's declination.
TEST_F(NationalData, EveryAirportsAndNavaidsVariationIsTheWorldMagneticModelsAtItsPosition) {
  const std::string coefficients = sourceCache() + "/geomagnetism/data/wmm-2025.json";
  databuild::WmmCoefficients c;
  std::string error;
  if (!databuild::readWmmCoefficients(coefficients, c, error))
    GTEST_SKIP() << error << " (bash scripts/fetch-sources.sh)";
  const databuild::WorldMagneticModel model(std::move(c));
  // Today's date, not the builder's, so the comparison below has to allow for the drift since the
  // data was built.
  const double year = databuild::todayDecimalYear();
  namespace layout = aerodata::layout;
  struct Family {
    const char* file;
    std::vector<PointVariation> points;
    std::size_t atLeast;
  } families[] = {
      {"apt.dat",
       pointsOf<layout::airport::kSize>(readFile(dir_ / "apt.dat"),
                                        [](auto& b) { return aerodata::decodeAirport(b); }),
       12000},
      {"nav.dat",
       pointsOf<layout::navaid::kSize>(readFile(dir_ / "nav.dat"),
                                       [](auto& b) { return aerodata::decodeNavaid(b); }),
       1500},
  };
  for (const Family& f : families) {
    std::size_t off = 0;
    double worst = 0;
    for (const PointVariation& p : f.points) {
      // The model takes east-positive longitude and kilometres, the record has west-positive
      // longitude and feet: 122.3748 becomes -122.3748, and 13 feet become about 0.004 km.
      const double east =
          model.declination({p.latitude, -p.longitude}, p.elevationFeet / 3280.84, year);
      // Negating magVar turns it east positive: a stored -13 against a model's 13.3 gives |13 -
      // 13.3| = 0.3.
      const double difference = std::fabs(-p.magVar - east);
      worst = std::max(worst, difference);
      // Rounding takes up to half a degree of the limit, which leaves half a degree for drift,
      // about five years' worth. Every point over the limit is counted, but only the first ten are
      // reported one by one.
      if (difference > 1.0 && ++off <= 10)
        ADD_FAILURE() << f.file << " " << p.ident << ": variation " << p.magVar << ", the model's "
                      << -east;
    }
    EXPECT_EQ(off, 0u) << f.file << ": points more than a degree off the model";
    // Without this an unreadable file would give no points and pass the check above.
    EXPECT_GT(f.points.size(), f.atLeast) << f.file;
    std::printf("%s: %zu points, at most %.2f degrees from the model on %.2f\n", f.file,
                f.points.size(), worst, year);
  }
}

TEST_F(NationalData, EveryAirwayFixIsANavaidOrIntersectionAtTheLinesPosition) {
  fs::path previous = fs::current_path();
  fs::current_path(dir_);
  std::size_t lines = 0, resolved = 0;
  for (const char* file : {"low.dat", "jet.dat"}) {
    std::istringstream in(readFile(file));
    std::string name, fix, flag;
    float lat, lon;
    // The flag is not used, but it must be read to keep the five fields of each line in step.
    while (in >> name >> fix >> lat >> lon >> flag) {
      ++lines;
      // The ident's length decides the file: "BLH" is looked up among the navaids, "CONES" among
      // the intersections.
      const bool navaid = fix.size() <= 3;
      aerodata::IdentLookup lookup = aerodata::findIdent(fix, navaid ? "nav.idx" : "intx.idx");
      float recordLat = 0, recordLon = 0;
      bool found = false;
      if (navaid) {
        aerodata::NavaidRecord n;
        // A negative offset means the ident is not in the index, so no record is read for it.
        found = lookup.offset >= 0 && aerodata::readNavaid(lookup.offset, n).found;
        recordLat = n.latitude, recordLon = n.longitude;
      } else {
        aerodata::IntersectionRecord x;
        found = lookup.offset >= 0 && aerodata::readIntersection(lookup.offset, x).found;
        recordLat = x.latitude, recordLon = x.longitude;
      }
      // The tolerance is about 11 metres of latitude. Both longitudes have the same sign
      // convention and are compared directly. When nothing was found, the record's position is not
      // looked at.
      bool same = found && std::fabs(recordLat - lat) < 1e-4 && std::fabs(recordLon - lon) < 1e-4;
      resolved += same;
      EXPECT_TRUE(same) << name << " " << fix << (found ? ": elsewhere" : ": not found");
    }
  }
  fs::current_path(previous);
  std::printf("%zu of %zu airway lines resolve at their own position\n", resolved, lines);
}

// Undirected segments by airway name as awy.dat lists them ("V16" -> {{"BLH","CONES"}, ...}).
using SegmentSet = std::multiset<std::pair<std::string, std::string>>;
// A file that cannot be opened gives an empty map, which the callers take as the reason to skip.
std::map<std::string, SegmentSet> sourceSegments(const std::string& path) {
  std::map<std::string, SegmentSet> out;
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return out;
  char line[1024];
  while (gzgets(f, line, sizeof line)) {
    // Each buffer is one byte longer than the width in its sscanf conversion, for the terminating
    // zero. Change the two together.
    char a[16], b[16], names[512];
    double la, lo, lb, lob;
    int level, base, top;
    // A line that does not yield all ten fields is passed over.
    if (std::sscanf(line, "%15s %lf %lf %15s %lf %lf %d %d %d %511s", a, &la, &lo, b, &lb, &lob,
                    &level, &base, &top, names) != 10)
      continue;
    // Ordering the two ends makes the segment undirected: CONES to BLH and BLH to CONES both
    // become {"BLH","CONES"}. The explicit std::string matters, as plain min and max would compare
    // the arrays' addresses.
    std::string pair1 = std::min<std::string>(a, b), pair2 = std::max<std::string>(a, b);
    std::stringstream list(names);
    // One line can name several airways, as in "V16-V25", and the segment goes to each. A name
    // repeated within the line counts once, while the same segment on another line is kept again.
    std::set<std::string> seen;
    for (std::string name; std::getline(list, name, '-');)
      if (seen.insert(name).second) out[name].emplace(pair1, pair2);
  }
  gzclose(f);
  return out;
}

// The stored fix list of every airway of a .dat file, by normalised name.
std::map<std::string, std::vector<std::string>> storedAirways(const fs::path& dat) {
  std::map<std::string, std::vector<std::string>> out;
  std::istringstream in(readFile(dat));
  std::string name, fix, lat, lon, flag;
  while (in >> name >> fix >> lat >> lon >> flag) out[name].push_back(fix);
  return out;
}

// "V016" -> "V16", the source's spelling.
std::string sourceName(const std::string& name) {
  return name.substr(0, 1) + std::to_string(std::stoi(name.substr(1)));
}

struct Walk {
  std::size_t breaks = 0;   // consecutive stored fixes that no source segment joins
  std::size_t reused = 0;   // source segments stored more than once
  std::size_t missing = 0;  // source segments between stored fixes that were not stored
};

// Takes each pair of neighbouring fixes as a segment and looks it up in the source. With source
// segments AB and CD, the list A B C D gives one break (BC) and nothing reused or missing; the
// list A B A gives AB reused once and CD not missing, as C and D are not stored.
Walk walk(const std::vector<std::string>& fixes, const SegmentSet& segments) {
  Walk w;
  SegmentSet used;
  std::set<std::string> stored(fixes.begin(), fixes.end());
  for (std::size_t i = 1; i < fixes.size(); ++i) {
    // The same ordering of ends as in sourceSegments; without it a segment flown the other way
    // would not be found.
    auto key = std::make_pair(std::min(fixes[i - 1], fixes[i]), std::max(fixes[i - 1], fixes[i]));
    if (!segments.count(key))
      ++w.breaks;
    else if (used.count(key))
      ++w.reused;
    else
      used.insert(key);
  }
  // Collapses repeats, so a segment the source lists twice is missing at most once.
  std::set<std::pair<std::string, std::string>> distinct(segments.begin(), segments.end());
  for (const auto& s : distinct)
    if (stored.count(s.first) && stored.count(s.second) && !used.count(s)) ++w.missing;
  return w;
}

TEST_F(NationalData, V016AndJ080AreStoredInFlightOrderAsTheSourceChainsThem) {
  auto segments = sourceSegments(awySource());
  if (segments.empty()) GTEST_SKIP() << "no " << awySource() << " (bash scripts/fetch-sources.sh)";
  auto low = storedAirways(dir_ / "low.dat"), jet = storedAirways(dir_ / "jet.dat");
  struct Case {
    const char* name;
    std::map<std::string, std::vector<std::string>>* file;
    const char *first, *last;  // even numbers run west to east
  } cases[] = {{"V016", &low, "LAX", "BOS"}, {"J080", &jet, "OAK", "BGR"}};
  for (const Case& c : cases) {
    // An airway that is not in the file gets an empty list from operator[], which the next line
    // catches.
    const auto& fixes = (*c.file)[c.name];
    ASSERT_FALSE(fixes.empty()) << c.name;
    Walk w = walk(fixes, segments[sourceName(c.name)]);
    EXPECT_EQ(w.breaks, 0u) << c.name << ": one unbroken chain";
    EXPECT_EQ(w.reused, 0u) << c.name;
    EXPECT_EQ(w.missing, 0u) << c.name;
    // The segments have no direction, so a reversed list would pass the three checks above. The
    // two end fixes settle the direction and show that the chain is not cut short.
    EXPECT_EQ(fixes.front(), c.first) << c.name;
    EXPECT_EQ(fixes.back(), c.last) << c.name;
    std::printf("%s: %zu fixes, %s to %s\n", c.name, fixes.size(), fixes.front().c_str(),
                fixes.back().c_str());
  }
}

TEST_F(NationalData, EveryAirwayStoresEachOfItsSegmentsOnce) {
  auto segments = sourceSegments(awySource());
  if (segments.empty()) GTEST_SKIP() << "no " << awySource();
  std::size_t airways = 0, pieces = 0;
  for (const char* file : {"low.dat", "jet.dat"}) {
    for (const auto& [name, fixes] : storedAirways(dir_ / file)) {
      Walk w = walk(fixes, segments[sourceName(name)]);
      EXPECT_EQ(w.reused, 0u) << name;
      EXPECT_EQ(w.missing, 0u) << name;
      ++airways;
      // Breaks are counted here, not failed: an airway may be stored in several pieces, and one
      // break between fixes makes two of them.
      pieces += w.breaks + 1;
    }
  }
  std::printf("%zu airways in %zu pieces\n", airways, pieces);
}

}  // namespace
