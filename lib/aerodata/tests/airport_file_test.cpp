/*
 * Tests the airport look-up on small database files built in a scratch directory: the bytes of
 * both record types, how many runways are loaded, and what is reported when idents, offsets or
 * files are missing or wrong. Most look-up cases build a consistent set with writeAirportFiles;
 * the damage cases write the index rows by hand so that their offsets can be wrong. A ScratchDir
 * must exist before the first file is written, and removals use bare file names.
 */
#include "aerodata/airport_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "aerodata/record_encode.h"
#include "aerodata/tests/index_text.h"
#include "tests/support/case_names.h"
#include "tests/support/scratch_dir.h"

namespace {

using aerodata::AirportRecord;
using aerodata::LoadedAirport;
using aerodata::RunwayRecord;

// The name is derived from the ident, so a loaded record shows whose it is; the other fields keep
// their defaults.
AirportRecord airport(const std::string& ident) {
  AirportRecord a;
  a.ident = ident;
  a.name = ident + " FIELD";
  return a;
}

// The owner's ident is stored in the runway record itself, and the runway list is matched on it.
RunwayRecord runway(const std::string& owner, const std::string& ident) {
  RunwayRecord r;
  r.airportIdent = owner;
  r.runwayIdent = ident;
  r.length = 3000;
  r.width = 75;
  return r;
}

struct Entry {
  AirportRecord airport;
  std::vector<RunwayRecord> runways;
};

// Writes apt.idx, apt.dat and rwy.dat as the builder lays them out: records in the order
// given, each airport's runways one after another.
void writeAirportFiles(const std::vector<Entry>& entries) {
  std::string apt, rwy;
  std::vector<IndexRow> rows;
  for (const Entry& e : entries) {
    // Both sizes are taken before this airport's records are appended, so they are the offsets
    // where its records begin. After one airport with 3 runways the next gets 95 and 3 * 73 = 219.
    // An airport without runways gets the offset where the next airport's runways start.
    rows.push_back({e.airport.ident, static_cast<std::int32_t>(apt.size()),
                    static_cast<std::int32_t>(rwy.size())});
    apt += aerodata::encodeAirport(e.airport);
    for (const RunwayRecord& r : e.runways) rwy += aerodata::encodeRunway(r);
  }
  ScratchDir::write("apt.idx", indexText(rows, true));
  ScratchDir::write("apt.dat", apt);
  ScratchDir::write("rwy.dat", rwy);
}

// The idents are "1" to count, so a test can tell the first entry from the last; a count of 0
// gives an empty list.
std::vector<RunwayRecord> runways(const std::string& owner, int count) {
  std::vector<RunwayRecord> out;
  for (int i = 1; i <= count; ++i) out.push_back(runway(owner, std::to_string(i)));
  return out;
}

// GoogleTest builds a new fixture for each test, so no test sees the files or the loaded airport
// of another.
class AirportFiles : public ::testing::Test {
 protected:
  ScratchDir dir;
  LoadedAirport loaded;
};

TEST_F(AirportFiles, DecodesEveryFieldFromItsDocumentedByte) {
  // The offsets are literal numbers instead of the layout's constants: a changed layout then fails
  // here, where a round trip alone would still pass.
  unsigned char b[95] = {};
  std::memcpy(b + 0, "KSFO", 4);  // fills its slot: no NUL
  std::memcpy(b + 4, "SAN FRANCISCO INTL", 18);
  std::memcpy(b + 46, "SAN FRANCISCO", 13);
  std::memcpy(b + 72, "OAK", 3);
  // 0xF2 is 242 unsigned, and 242 - 256 = -14 as a signed byte.
  b[75] = 0xF2;  // -14
  b[76] = 31;
  b[77] = 3;
  const float lat = 37.61881f, lon = 122.3754f, ctaf = 118.7f;
  std::memcpy(b + 78, &lat, 4);  // the test host is little-endian
  std::memcpy(b + 82, &lon, 4);
  std::memcpy(b + 86, &ctaf, 4);
  // Low byte first: 13 + 0 * 256 = 13 feet.
  b[90] = 13;
  b[91] = 0;
  // Bits 0 and 6 are set: ownership 1, use 0, airframe repair 2.
  b[92] = 0x41;
  // Bits 0, 3 and 6 are set: engine repair 1, a tower, and 100LL fuel.
  b[93] = 0x49;
  // Bits 0 and 5 are set: JET-A and car gas.
  b[94] = 0x21;
  AirportRecord a = aerodata::decodeAirport(b);
  EXPECT_EQ(a.ident, "KSFO");
  EXPECT_EQ(a.name, "SAN FRANCISCO INTL");
  EXPECT_EQ(a.city, "SAN FRANCISCO");
  EXPECT_EQ(a.fss, "OAK");
  EXPECT_EQ(a.magVar, -14);
  EXPECT_EQ(a.sectionalIndex, 31);
  EXPECT_EQ(a.stateIndex, 3);
  // Exact comparison is right for the floats, as their four bytes are copied and not computed.
  EXPECT_EQ(a.latitude, lat);
  EXPECT_EQ(a.longitude, lon);
  EXPECT_EQ(a.ctaf, ctaf);
  EXPECT_EQ(a.elevation, 13);
  EXPECT_EQ(a.usage, 0x41);
  EXPECT_EQ(a.services, 0x49);
  EXPECT_EQ(a.jetFuels, 0x21);
  // Encoding must give back all 95 bytes, the NULs behind the short texts included.
  EXPECT_EQ(aerodata::encodeAirport(a), std::string(reinterpret_cast<char*>(b), 95));
}

TEST_F(AirportFiles, RunwayFieldsSitAtTheirDocumentedBytes) {
  // Seven characters fill the runway ident's slot, so this one has no NUL.
  RunwayRecord r = runway("KSFO", "10L/28R");
  r.surface = "ASPHALT";
  r.lights = "HIRL";
  r.nearNavaid = "SFO";
  r.farNavaid = "OSI";
  r.length = 11870;
  // -1 is 0xFFFF in two's complement, so both bytes read 0xff.
  r.width = -1;
  std::string bytes = aerodata::encodeRunway(r);
  ASSERT_EQ(bytes.size(), 73u);
  EXPECT_EQ(bytes.substr(4, 7), "10L/28R");
  EXPECT_EQ(bytes.substr(11, 7), "ASPHALT");
  // The length is passed because the literal holds a NUL, at which the string would otherwise end.
  EXPECT_EQ(bytes.substr(23, 5), std::string("HIRL\0", 5));
  // Puts the number together low byte first: 0x5E + 0x2E * 256 = 94 + 11776 = 11870. The casts
  // keep a byte of 0x80 or more from turning negative where char is signed.
  EXPECT_EQ(static_cast<unsigned char>(bytes[64]) | static_cast<unsigned char>(bytes[65]) << 8,
            11870);
  EXPECT_EQ(bytes.substr(66, 2), "\xff\xff");
  unsigned char raw[73];
  std::memcpy(raw, bytes.data(), 73);
  RunwayRecord back = aerodata::decodeRunway(raw);
  EXPECT_EQ(back.runwayIdent, "10L/28R");
  EXPECT_EQ(back.width, -1);
}

TEST_F(AirportFiles, LightsAndNearNavaidAlwaysKeepTheirNul) {
  RunwayRecord r = runway("KSFO", "1");
  r.lights = "ABCDEFG";
  r.nearNavaid = "ABCDEFGHIJKL";
  std::string bytes = aerodata::encodeRunway(r);
  // The last byte of each slot: 23 + 5 - 1 = 27 and 28 + 10 - 1 = 37. The texts of 7 and 12
  // characters are cut to 4 and 9.
  EXPECT_EQ(bytes[27], '\0');
  EXPECT_EQ(bytes[37], '\0');
}

TEST_F(AirportFiles, FindsAnAirportWithItsRunways) {
  AirportRecord ksfo = airport("KSFO");
  ksfo.elevation = 13;
  ksfo.stateIndex = 3;
  ksfo.latitude = 37.6188f;
  // KSFO comes second, so both its offsets are above 0 and a look-up that ignored them would land
  // on KOAK's records.
  writeAirportFiles({{airport("KOAK"), runways("KOAK", 3)}, {ksfo, runways("KSFO", 4)}});
  aerodata::Lookup r = aerodata::findAirport("KSFO", loaded);
  ASSERT_TRUE(r.found);
  EXPECT_FALSE(r.fatal);
  EXPECT_EQ(loaded.airport.name, "KSFO FIELD");
  EXPECT_EQ(loaded.airport.elevation, 13);
  EXPECT_EQ(loaded.airport.latitude, 37.6188f);
  ASSERT_EQ(loaded.runways.count, 4);
  EXPECT_EQ(loaded.runways.entries[0].runwayIdent, "1");
  EXPECT_EQ(loaded.runways.entries[3].runwayIdent, "4");
  EXPECT_TRUE(aerodata::airportExists("KSFO").found);
}

// The runway list: a prefix comparison of the owner's ident, at most 9 (or fewer) entries.
struct RunwayCase {
  const char* what;
  std::vector<Entry> files;
  const char* ident;
  // The capacity handed to findAirport; the expected count stays at 9 even when this is larger.
  int maxRunways;
  int expected;
};

// GoogleTest calls this to show a parameter; without it a failure would print the raw bytes of the
// struct.
void PrintTo(const RunwayCase& c, std::ostream* os) { *os << c.what; }

class RunwayLists : public ::testing::TestWithParam<RunwayCase> {};

TEST_P(RunwayLists, CountTheAirportsRunways) {
  ScratchDir dir;
  const RunwayCase& c = GetParam();
  writeAirportFiles(c.files);
  LoadedAirport loaded;
  ASSERT_TRUE(aerodata::findAirport(c.ident, loaded, c.maxRunways).found) << c.what;
  EXPECT_EQ(loaded.runways.count, c.expected) << c.what;
}

// a is taken by value, so the append changes a copy and not the caller's list.
std::vector<RunwayRecord> join(std::vector<RunwayRecord> a, const std::vector<RunwayRecord>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// In the first case SFOX also begins with SFO, so its 2 runways join SFO's own 2 and the count is
// 4. Where KSFO has none and KOAK follows, both runway offsets are 0, and only the owner's ident
// keeps KOAK's runways out of the list.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunwayLists,
    ::testing::Values(
        RunwayCase{"three letters followed by a four-letter ident with that prefix",
                   {{airport("SFO"), join(runways("SFO", 2), runways("SFOX", 2))}},
                   "SFO",
                   9,
                   4},
        RunwayCase{"four letters stop at a different airport",
                   {{airport("KSFO"), runways("KSFO", 2)}, {airport("KSJC"), runways("KSJC", 2)}},
                   "KSFO",
                   9,
                   2},
        RunwayCase{"no runway records, last in the file",
                   {{airport("KOAK"), runways("KOAK", 2)}, {airport("KSFO"), {}}},
                   "KSFO",
                   9,
                   0},
        RunwayCase{"no runway records, another airport's runways at the offset",
                   {{airport("KSFO"), {}}, {airport("KOAK"), runways("KOAK", 2)}},
                   "KSFO",
                   9,
                   0},
        RunwayCase{
            "nine runways loaded whole", {{airport("KSFO"), runways("KSFO", 9)}}, "KSFO", 9, 9},
        RunwayCase{"a tenth is not kept", {{airport("KSFO"), runways("KSFO", 10)}}, "KSFO", 9, 9},
        RunwayCase{"the chart keeps seven", {{airport("KSFO"), runways("KSFO", 9)}}, "KSFO", 7, 7},
        RunwayCase{"a capacity beyond nine is nine",
                   {{airport("KSFO"), runways("KSFO", 12)}},
                   "KSFO",
                   50,
                   9}),
    namedAsPrinted);

TEST_F(AirportFiles, AnAirportNotFoundLeavesTheLastOneLoaded) {
  writeAirportFiles({{airport("KSFO"), runways("KSFO", 2)}});
  // Loads something first, so the failed look-up has an airport and runways it could wrongly
  // clear.
  ASSERT_TRUE(aerodata::findAirport("KSFO", loaded).found);
  aerodata::Lookup r = aerodata::findAirport("KXYZ", loaded);
  EXPECT_FALSE(r.found);
  EXPECT_FALSE(r.fatal);
  EXPECT_EQ(loaded.airport.ident, "KSFO");
  EXPECT_EQ(loaded.runways.count, 2);
  EXPECT_FALSE(aerodata::airportExists("KXYZ").found);
}

// Offsets with no whole record behind them: the data file is damaged, never "not found".
TEST_F(AirportFiles, OffsetPastTheDataNamesTheDamagedFile) {
  // The data file is one record of 95 bytes: offset 95 is its very end, and from 50 only 45 bytes
  // are left.
  ScratchDir::write("apt.idx", indexText({{"KSFO", 95, 0}, {"KOAK", 0, 0}, {"KSJC", 50, 0}}, true));
  ScratchDir::write("apt.dat", aerodata::encodeAirport(airport("KOAK")));
  ScratchDir::write("rwy.dat", aerodata::encodeRunway(runway("KOAK", "1")));
  ASSERT_TRUE(aerodata::findAirport("KOAK", loaded).found);
  EXPECT_EQ(loaded.runways.count, 1);
  for (const char* ident : {"KSFO", "KSJC"}) {  // at the end; a partial record
    aerodata::Lookup r = aerodata::findAirport(ident, loaded);
    EXPECT_FALSE(r.found) << ident;
    ASSERT_TRUE(r.fatal) << ident;
    EXPECT_EQ(r.fatal->message, "Database fault: apt.dat is damaged\n");
    // Damage ends with the same status as a missing "apt.dat", which is 0 and not the index's 255.
    EXPECT_EQ(r.fatal->exitStatus, 0);
  }
  EXPECT_EQ(loaded.airport.ident, "KOAK");  // the last airport found stays
}

// An index of other data (a pilot's own apt.dat beside the installed index) points at other
// airports' records: damage, never another airport's data under the ident asked for.
TEST_F(AirportFiles, ARecordOfAnotherAirportWhereTheIndexPointsIsDamage) {
  // The index and the data hold the two airports in opposite order. Both offsets point at whole
  // records, so only comparing the ident in the record with the one asked for reveals the
  // mismatch.
  ScratchDir::write("apt.idx", indexText({{"KOAK", 0, 0}, {"KSFO", 95, 0}}, true));
  ScratchDir::write("apt.dat", aerodata::encodeAirport(airport("KSFO")) +
                                   aerodata::encodeAirport(airport("KOAK")));
  ScratchDir::write("rwy.dat", "");
  for (const char* ident : {"KOAK", "KSFO"}) {
    aerodata::Lookup r = aerodata::findAirport(ident, loaded);
    EXPECT_FALSE(r.found) << ident;
    ASSERT_TRUE(r.fatal) << ident;
    EXPECT_EQ(r.fatal->message, "Database fault: apt.dat is damaged\n");
  }
}

TEST_F(AirportFiles, RunwayOffsetOutsideTheFileOrACutRunwayIsDamage) {
  ScratchDir::write("apt.dat", aerodata::encodeAirport(airport("KOAK")) +
                                   aerodata::encodeAirport(airport("KSFO")) +
                                   aerodata::encodeAirport(airport("KSJC")));
  // With one runway in the file, 73 is exactly its end: a valid place for an airport without
  // runways, unlike 7300 or -73.
  ScratchDir::write("apt.idx",
                    indexText({{"KOAK", 0, 73}, {"KSFO", 95, 7300}, {"KSJC", 190, -73}}, true));
  ScratchDir::write("rwy.dat", aerodata::encodeRunway(runway("KSFO", "1")));
  ASSERT_TRUE(aerodata::findAirport("KOAK", loaded).found);  // no runways, at the file's end
  EXPECT_EQ(loaded.runways.count, 0);
  ScratchDir::write("apt.idx",
                    indexText({{"KOAK", 0, 0}, {"KSFO", 95, 7300}, {"KSJC", 190, -73}}, true));
  // KOAK's runway reads whole, but the 5 bytes after it are too few for another record of 73. That
  // counts as damage, not as the end of the list.
  ScratchDir::write("rwy.dat", aerodata::encodeRunway(runway("KOAK", "1")) + "short");
  for (const char* ident : {"KSFO", "KSJC", "KOAK"}) {
    aerodata::Lookup r = aerodata::findAirport(ident, loaded);
    EXPECT_FALSE(r.found) << ident;
    ASSERT_TRUE(r.fatal) << ident;
    EXPECT_EQ(r.fatal->message, "Database fault: rwy.dat is damaged\n");
    EXPECT_EQ(r.fatal->exitStatus, 0);
  }
}

// Missing files: the message and exit status each program ends with.
struct MissingFile {
  const char* removed;
  const char* message;
  int status;
};

void PrintTo(const MissingFile& c, std::ostream* os) { *os << c.removed; }

class MissingAirportFiles : public ::testing::TestWithParam<MissingFile> {};

TEST_P(MissingAirportFiles, EndTheProgram) {
  ScratchDir dir;
  // The set is complete before one file is removed, so the failure can come from that file alone.
  writeAirportFiles({{airport("KSFO"), runways("KSFO", 1)}});
  std::filesystem::remove(GetParam().removed);
  LoadedAirport loaded;
  aerodata::Lookup r = aerodata::findAirport("KSFO", loaded);
  EXPECT_FALSE(r.found);
  ASSERT_TRUE(r.fatal);
  EXPECT_EQ(r.fatal->message, GetParam().message);
  EXPECT_EQ(r.fatal->exitStatus, GetParam().status);
}

// A missing index ends with status 255, a missing data file with 0.
INSTANTIATE_TEST_SUITE_P(Files, MissingAirportFiles,
                         ::testing::Values(MissingFile{"apt.idx", "Cant open apt.idx\n", 255},
                                           MissingFile{"apt.dat", "Unable to open apt.dat\n", 0},
                                           MissingFile{"rwy.dat", "Unable to open rwy.dat\n", 0}),
                         namedAsPrinted);

TEST_F(AirportFiles, ExistsNeedsOnlyTheIndex) {
  writeAirportFiles({{airport("KSFO"), {}}});
  // Removed while the index is still there, to show that the existence check does not open it.
  std::filesystem::remove("apt.dat");
  EXPECT_TRUE(aerodata::airportExists("KSFO").found);
  std::filesystem::remove("apt.idx");
  aerodata::Lookup r = aerodata::airportExists("KSFO");
  ASSERT_TRUE(r.fatal);
  EXPECT_EQ(r.fatal->message, "Cant open apt.idx\n");
  EXPECT_EQ(r.fatal->exitStatus, 255);
}

TEST_F(AirportFiles, AnIdentNotInTheIndexNeedsNoDataFile) {
  writeAirportFiles({{airport("KSFO"), {}}});
  // The index settles the answer first, so the missing data file must not turn "not found" into a
  // fatal.
  std::filesystem::remove("apt.dat");
  aerodata::Lookup r = aerodata::findAirport("KXYZ", loaded);
  EXPECT_FALSE(r.found);
  EXPECT_FALSE(r.fatal);
}

}  // namespace
