// The airport page on records made here: each line of the frame, the runway lines, and the
// frequency section with the rows it keeps and skips.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "addendum/airport_page.h"
#include "platform/printer/tests/sample_stream.h"

using addendum::airportPage;
using addendum::frequencySection;
using aerodata::FrequencyRecord;
using aerodata::LoadedAirport;
using aerodata::RunwayRecord;

namespace {

const std::string V = "\xBA";  // the frame's vertical, code page 437
const std::string kEnd = V + "\r\n";
const std::string kTop = "\xC9" + std::string(65, '\xCD') + "\xBB\r\n";
const std::string kRule = "\xCC" + std::string(65, '\xCD') + "\xB9\r\n";
const std::string kBottom = "\xC8" + std::string(65, '\xCD') + "\xBC\r\n";

// A line inside the frame: 65 columns between the verticals.
std::string in(const std::string& inner) {
  EXPECT_EQ(inner.size(), 65u) << '"' << inner << '"';
  return V + inner + kEnd;
}

// A small towered airport: state 3 CA, sectional 31 SAN FRANCISCO, public, major airframe
// and minor engine repair, 100LL and JET-A.
LoadedAirport towered() {
  LoadedAirport a;
  a.airport.ident = "KFIX";
  a.airport.name = "FIXTURE INTL";
  a.airport.city = "FIXTURE CITY";
  a.airport.fss = "OAK";
  a.airport.magVar = -14;
  a.airport.sectionalIndex = 31;
  a.airport.stateIndex = 3;
  a.airport.latitude = 37.5f;
  a.airport.longitude = 122.25f;
  a.airport.ctaf = 118.3f;
  a.airport.elevation = 13;
  a.airport.usage = 1 << 5;              // public, public, airframe MAJOR
  a.airport.services = 2 | 0x08 | 0x40;  // engine MINOR, tower, 100LL
  a.airport.jetFuels = 1;                // JET-A
  return a;
}

RunwayRecord runway(const char* ident, int length, int width) {
  RunwayRecord r;
  r.runwayIdent = ident;
  r.surface = "ASPHALT";
  r.lights = "MIRL";
  r.nearNavaid = "FXA 2NM";
  r.farNavaid = "FXB 10NM";
  r.length = std::int16_t(length);
  r.width = std::int16_t(width);
  return r;
}

// The page of towered() down to the runway heading.
std::string head() {
  return "\r\n" + kTop + in(" ID: KFIX  NAME: FIXTURE INTL                                    ") +
         in(" FIXTURE CITY, CA  CTAF:  118.30" + std::string(17, ' ') + "TOWER Y" +
            std::string(9, ' ')) +
         in(" FSS: OAK    SECTIONAL: SAN FRANCISCO     MAGVAR: 14E            ") +
         in(" COORDINATES: 37-30-00 N   122-15-00 W    ELEVATION:    13       ") +
         in(" OWNERSHIP: PUBLIC     USE: PUBLIC                               ") +
         in(" REPAIR FACILTIES:  AIRFRAME MAJOR ENGINE MINOR                  ") +
         in(" FUEL: 100LL JET-A                                               ") + kRule +
         in("                       RUNWAY INFORMATION                        ") + kRule +
         in(" RUNWAYS   LENGTHxWID   SURFACE    LIGHTS NEAR NAVAID FAR NAVAID ");
}

const std::string kFrequencyHeading =
    kRule + in("                       FREQUENCY INFORMATION                     ") + kRule;

TEST(AirportPage, WithoutRunwaysOrFrequencyRecordClosesAfterTheRunwayHeading) {
  const LoadedAirport a = towered();
  EXPECT_EQ(airportPage(a, nullptr), head() + kBottom);
}

TEST(AirportPage, RunwayLinesCutEachFieldToItsColumn) {
  LoadedAirport a = towered();
  a.runways.entries[0] = runway("10L/28R", 11853, 200);
  a.runways.entries[1] = runway("01", 950, 75);
  a.runways.entries[1].surface = "ASPHALT-CONCRETE";     // 16: cut to 12
  a.runways.entries[1].farNavaid = "SACRAMENTO VORTAC";  // cut to 11
  a.runways.count = 2;
  EXPECT_EQ(airportPage(a, nullptr),
            head() + in(" 10L/28R    11853x200 ASPHALT      MIRL   FXA 2NM     FXB 10NM   ") +
                in(" 01           950x 75 ASPHALT-CONC MIRL   FXA 2NM     SACRAMENTO ") + kBottom);
}

TEST(AirportPage, WithoutATowerFrequencyTheSectionHasNoTableButItsApproaches) {
  LoadedAirport a = towered();
  a.runways.entries[0] = runway("02", 5000, 150);
  a.runways.count = 1;
  FrequencyRecord f;
  f.primaryApchName = "NORCAL APP";
  f.primaryApchFreq = 127.8f;
  f.apchDep[0] = 127.8f;  // no table without a tower, whatever else the record holds
  EXPECT_EQ(airportPage(a, &f),
            head() + in(" 02          5000x150 ASPHALT      MIRL   FXA 2NM     FXB 10NM   ") +
                kFrequencyHeading +
                in("       Pri. Apch-Dep: NORCAL APP         127.80                  ") + kBottom);
}

TEST(AirportPage, AnAllZeroRecordGivesTheHeadingAlone) {
  const LoadedAirport a = towered();
  const FrequencyRecord none;
  EXPECT_EQ(airportPage(a, &none), head() + kFrequencyHeading + kBottom);
}

TEST(FrequencySection, KeepsTheRowsThatHaveFrequenciesAndSkipsTheThirdWhenItHasNone) {
  FrequencyRecord f;
  f.primaryApchName = "BAY APP";
  f.primaryApchFreq = 135.05f;
  f.secondaryApchName = "BAY DEP";
  f.secondaryApchFreq = 120.4f;
  f.apchDep = {135.05f, 120.4f, 0, 124.0f, 0, 126.1f, 0, 0, 0, 118.95f};
  f.atis = {127.35f, 128.0f};
  f.tower = {120.3f, 124.8f, 0, 0};
  f.ground = {121.7f, 0, 0, 0};
  f.clearance = {0, 0};
  // Row 2 shows its ATIS although the ATIS does not count toward showing the row; row 3 is
  // skipped, row 4 kept; apchDep 5 and 9 each get a line.
  const std::string table =
      in("     APCH/DEP   ATIS    TOWER    GROUND   CL/DEL                 ") +
      in("     ===========================================                 ") +
      in("      135.05   127.35   120.30   121.70                          ") +
      in("      120.40   128.00   124.80                                   ") +
      in("      124.00                                                     ") +
      in("      126.10                                                     ") +
      in("      118.95                                                     ") +
      in("     ===========================================                 ");
  EXPECT_EQ(frequencySection(f),
            kFrequencyHeading + table +
                in("       Pri. Apch-Dep: BAY APP            135.05                  ") +
                in("       Sec. Apch-Dep: BAY DEP            120.40                  "));
}

TEST(FrequencySection, RowsTwoToFourAppearOnTheirOwnFrequenciesOnly) {
  FrequencyRecord f;
  f.tower = {119.0f, 0, 0, 0};
  f.atis[1] = 128.0f;  // an ATIS alone does not bring row 2
  f.clearance[1] = 121.1f;
  f.ground[2] = 121.9f;
  const std::string section = frequencySection(f);
  const std::string blank(9, ' ');
  const std::string noApch(14, ' ');
  const std::string row1 = in(noApch + blank + " 119.00  " + blank + blank + std::string(15, ' '));
  const std::string row2 =
      in(noApch + " 128.00  " + blank + blank + " 121.10  " + std::string(15, ' '));
  const std::string row3 = in(noApch + blank + blank + " 121.90  " + std::string(24, ' '));
  EXPECT_NE(section.find(row1 + row2 + row3), std::string::npos) << section;
  f.clearance[1] = 0;
  EXPECT_EQ(frequencySection(f).find(row2), std::string::npos);
}

struct RepairCase {
  std::uint8_t usage, services;
  const char* line;  // between the verticals
};

// A repair value of 0 keeps its own width, so a line with one of the two missing is one
// column shorter or longer than the frame.
TEST(AirportPage, RepairLineShowsTheWordsOfValuesOneToThree) {
  const RepairCase cases[] = {
      {0, 0, " REPAIR FACILTIES:  AIRFRAME       ENGINE                        "},
      {2 << 5, 3, " REPAIR FACILTIES:  AIRFRAME MINOR ENGINE NONE                   "},
      {3 << 5, 0, " REPAIR FACILTIES:  AIRFRAME NONE   ENGINE                        "},
      {0, 1, " REPAIR FACILTIES:  AIRFRAME      ENGINE MAJOR                  "},
      {7 << 5, 5, " REPAIR FACILTIES:  AIRFRAME       ENGINE                        "},
  };
  for (const RepairCase& c : cases) {
    LoadedAirport a = towered();
    a.airport.usage = c.usage;
    a.airport.services = c.services;
    const std::string page = airportPage(a, nullptr);
    EXPECT_NE(page.find(V + c.line + kEnd), std::string::npos)
        << int(c.usage) << "/" << int(c.services);
  }
}

// The stored variation is west positive; the page names the side, in the same three cells.
TEST(AirportPage, TheVariationShowsTheSideOfTrueNorth) {
  const struct {
    int westPositive;
    const char* cells;
  } cases[] = {{-14, "14E"}, {14, "14W"}, {-7, " 7E"}, {3, " 3W"}, {0, "  0"}};
  for (const auto& c : cases) {
    LoadedAirport a = towered();
    a.airport.magVar = std::int8_t(c.westPositive);
    EXPECT_NE(airportPage(a, nullptr)
                  .find(in(std::string(" FSS: OAK    SECTIONAL: SAN FRANCISCO     MAGVAR: ") +
                           c.cells + "            ")),
              std::string::npos)
        << c.westPositive;
  }
}

TEST(AirportPage, LongTextsAreCutAndEmptyTablesEntriesShowNothing) {
  LoadedAirport a = towered();
  a.airport.name = std::string(42, 'N');
  a.airport.city = std::string(26, 'C') + "X";  // a city is at most 26 characters
  a.airport.stateIndex = 49;
  a.airport.sectionalIndex = 37;
  a.airport.usage = 5;  // ownership 5 has no word
  a.airport.services = 0xF0;
  a.airport.jetFuels = 0x3F;
  const std::string page = airportPage(a, nullptr);
  EXPECT_NE(page.find(in(" ID: KFIX  NAME: " + std::string(42, 'N') + "      ")),
            std::string::npos);
  // No state: the place text is 43 characters, padded to 45.
  EXPECT_NE(page.find(in(" " + std::string(26, 'C') + ",   CTAF:  118.30" + "     TOWER N" +
                         std::string(9, ' '))),
            std::string::npos)
      << page;
  EXPECT_NE(page.find(in(" FSS: OAK    SECTIONAL:                   MAGVAR: 14E            ")),
            std::string::npos);
  EXPECT_NE(page.find(in(" OWNERSHIP:            USE: PUBLIC                               ")),
            std::string::npos);
  EXPECT_NE(page.find(in(" FUEL: 80 100 100LL 115 JET-A JET-A1 JET-A1+ JET-B JET-B+ CAR GA ")),
            std::string::npos);
}

// The most an airport page can hold: every runway the list keeps, every frequency row and
// both named approaches. The printer's sample of the longest supplement counts on it.
TEST(AirportPage, TheLongestPageHasTheLinesOfThePrinterSample) {
  LoadedAirport a = towered();
  for (auto& r : a.runways.entries) r = runway("01/19", 5000, 100);
  a.runways.count = aerodata::RunwayList::kCapacity;
  FrequencyRecord f;
  f.apchDep.fill(120.1f);
  f.atis.fill(127.35f);
  f.tower.fill(118.3f);
  f.ground.fill(121.7f);
  f.clearance.fill(121.1f);
  f.primaryApchName = "BAY APP";
  f.primaryApchFreq = 135.05f;
  f.secondaryApchName = "BAY DEP";
  f.secondaryApchFreq = 120.4f;
  const std::string page = airportPage(a, &f);
  ASSERT_EQ(page.substr(0, 2), "\r\n");
  size_t lines = 0;
  for (size_t at = 2; (at = page.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, size_t(printer_sample::kLongestAirportPageLines)) << page;
}

}  // namespace
