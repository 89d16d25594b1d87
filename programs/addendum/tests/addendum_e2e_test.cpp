// addendum run from a Unix shell on the fixture databases, printing to a file: the job's
// pages and forms, fpl.txt, and the ends it comes to when a file or an airport is missing or
// the aircraft profile is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "addendum/tests/filed_plan_checks.h"
#include "common/plan/work_files.h"
#include "tests/support/airport_endpoint.h"
#include "tests/support/case_names.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kJob = "job.prn";

// A supplement as the shell writes it: the plan texts' blanks as "_".
std::string supplement(const std::string& origin, const std::string& destination,
                       const std::string& routing, const std::string& departure = "1430") {
  return origin + "\r\n" + destination +
         "\r\nCESSNA_172\r\nN123AB\r\n04500\r\n120\r\n40\r\nG\r\n080\r\n0500\r\n"
         "9.5\r\nA_J__SMITH\r\n555_1234\r\n" +
         departure + "\r\n" + routing + "\r\n";
}
// The same figures as logcalc takes them.
const std::vector<std::string> kFigures = {"04500", "120", "40", "G", "080", "0500", "9.5"};

// The printed form's rows: the job after the second form feed, up to the third (the
// international flight plan's page).
std::vector<std::string> formRows(const std::string& job) {
  std::vector<std::string> rows;
  size_t at = job.find('\f', 1);
  if (at == std::string::npos) return rows;
  const size_t stop = std::min(job.find('\f', at + 1), job.size());
  ++at;
  for (size_t end; (end = job.find("\r\n", at)) != std::string::npos && end < stop; at = end + 2)
    rows.push_back(job.substr(at, end - at));
  return rows;
}

// The text of a printed row from a column (1-based), as many characters as asked.
std::string at(const std::vector<std::string>& rows, int row, int col, int count) {
  std::string text = rows.at(size_t(row - 1));
  text.resize(size_t(col - 1 + count), ' ');
  return text.substr(size_t(col - 1), size_t(count));
}

class Addendum : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    built_ = new TempDir("navsuite-addendum-");
    ASSERT_EQ(buildFixtureData(data().string()), "");
  }
  static void TearDownTestSuite() {
    delete built_;
    built_ = nullptr;
  }
  static fs::path data() { return built_->path() / "data"; }
  void SetUp() override {
    for (const auto& file : fs::directory_iterator(data()))
      fs::copy(file.path(), dir_.path() / file.path().filename());
    fs::copy(fs::path(NAVSUITE_SCREENS_DIR) / "faaplan.scd", dir_.path() / "faaplan.scd");
    ScratchDir::write("platform.cfg", std::string("printer = file ") + kJob + "\n");
  }

  static TempDir* built_;
  ScratchDir dir_;
};
TempDir* Addendum::built_ = nullptr;

const std::string V = "\xBA";
std::string in(const std::string& inner) {
  EXPECT_EQ(inner.size(), 65u) << '"' << inner << '"';
  return V + inner + V + "\r\n";
}
const std::string kTop = "\xC9" + std::string(65, '\xCD') + "\xBB\r\n";
const std::string kRule = "\xCC" + std::string(65, '\xCD') + "\xB9\r\n";
const std::string kBottom = "\xC8" + std::string(65, '\xCD') + "\xBC\r\n";
const std::string kRunwayHeading =
    kRule + in("                       RUNWAY INFORMATION                        ") + kRule +
    in(" RUNWAYS   LENGTHxWID   SURFACE    LIGHTS NEAR NAVAID FAR NAVAID ");
const std::string kFrequencyHeading =
    kRule + in("                       FREQUENCY INFORMATION                     ") + kRule;

TEST_F(Addendum, PrintsTheTitleBothAirportPagesAndTheFilledInFormAsOneJob) {
  const std::string routing = "FXA V2 FXB " + std::string(80, 'R') + " END";  // 95 characters
  ScratchDir::write("plansupp.$$$", supplement("KFIX", "PFXA", routing));
  ProgramRun run = runProgram("addendum", {});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string job = ScratchDir::read(kJob);

  const std::string title = "\f" + std::string(17, ' ') + "SKYFARER FLIGHT PLAN SUPPLEMENT";
  ASSERT_EQ(job.rfind(title, 0), 0u) << job.substr(0, 80);
  // The pages begin with a line end, so the title's line is ended by the first page.
  const size_t formFeed = job.find('\f', 1);
  ASSERT_NE(formFeed, std::string::npos);
  const std::string pages = job.substr(title.size(), formFeed - title.size());
  EXPECT_EQ(pages.substr(0, 2 + kTop.size()), "\r\n" + kTop);
  // KFIX: tower, two runways, a full frequency record. PFXA: one runway, no frequency record.
  EXPECT_NE(pages.find(in(" ID: KFIX  NAME: FIXTURE INTL" + std::string(36, ' '))),
            std::string::npos)
      << pages;
  EXPECT_NE(pages.find(kFrequencyHeading), std::string::npos);
  const size_t second = pages.find("\r\n" + kTop, 2);
  ASSERT_NE(second, std::string::npos);
  const std::string pfxa = pages.substr(second);
  EXPECT_NE(pfxa.find(in(" ID: PFXA  NAME: PAXTON EAST" + std::string(37, ' '))), std::string::npos)
      << pfxa;
  EXPECT_EQ(pfxa.find(kFrequencyHeading), std::string::npos);
  EXPECT_EQ(pfxa.substr(pfxa.size() - kBottom.size()), kBottom);

  // The form: 25 printed rows with the values in their cells, the plan texts as typed.
  const std::vector<std::string> rows = formRows(job);
  ASSERT_EQ(rows.size(), 25u) << job.substr(formFeed);
  EXPECT_EQ(job.substr(job.find('\f', formFeed + 1) - 2, 3), "\r\n\f");
  EXPECT_EQ(at(rows, 4, 16, 6), "N123AB");
  EXPECT_EQ(at(rows, 4, 25, 10), "CESSNA 172");
  EXPECT_EQ(at(rows, 4, 41, 3), "120");
  EXPECT_EQ(at(rows, 4, 49, 4), "KFIX");
  EXPECT_EQ(at(rows, 4, 60, 4), "1430");
  EXPECT_EQ(at(rows, 4, 72, 5), "04500");
  EXPECT_EQ(at(rows, 8, 7, 70), routing.substr(0, 70));
  EXPECT_EQ(at(rows, 9, 7, 70), routing.substr(70) + std::string(45, ' '));
  EXPECT_EQ(at(rows, 13, 6, 4), "PFXA");
  EXPECT_EQ(at(rows, 14, 6, 16), "PAXTON          ");
  EXPECT_EQ(at(rows, 17, 41, 22), "A J  SMITH            ");
  EXPECT_EQ(at(rows, 18, 41, 22), "555 1234              ");
  for (const std::string& row : rows)
    EXPECT_TRUE(row.empty() || row.back() != ' ') << '"' << row << '"';
  EXPECT_EQ(run.out, "");  // nothing shown: no terminal
}

// A text the pilot left empty is written as a mark; the form leaves its cells blank.
TEST_F(Addendum, TextsLeftEmptyLeaveTheirCellsBlank) {
  ScratchDir::write("plansupp.$$$",
                    "KFIX\r\nPFXA\r\n! \r\n! \r\n04500\r\n120\r\n\r\n\r\n080\r\n0500\r\n\r\n! "
                    "\r\n! \r\n!\r\nFXA V2 FXB\r\n");
  ASSERT_EQ(runProgram("addendum", {}).status, 0);
  const std::vector<std::string> rows = formRows(ScratchDir::read(kJob));
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(at(rows, 4, 16, 6), std::string(6, ' '));
  EXPECT_EQ(at(rows, 4, 25, 10), std::string(10, ' '));
  EXPECT_EQ(at(rows, 4, 60, 4), std::string(4, ' '));
  EXPECT_EQ(at(rows, 17, 41, 22), std::string(22, ' '));
  EXPECT_EQ(at(rows, 18, 41, 22), std::string(22, ' '));
  EXPECT_EQ(at(rows, 4, 49, 4), "KFIX");
}

// The routing fills the form's rows 70 cells at a time and is never cut: a 147-character
// one takes all three rows, from row 7; a direct flight reads "DCT".
TEST_F(Addendum, TheFormCarriesTheWholeRouting) {
  std::string longest;
  for (int k = 0; longest.size() < 147; ++k)
    longest.append("W").append(std::to_string(100 + k)).append(" ");
  longest.resize(146);
  longest += "Z";
  const struct {
    std::string routing;
    std::vector<std::string> rows7To9;
  } cases[] = {
      {longest,
       {longest.substr(0, 70), longest.substr(70, 70), longest.substr(140) + std::string(63, ' ')}},
      {longest.substr(0, 140), {"", longest.substr(0, 70), longest.substr(70, 70)}},
      {longest.substr(0, 71),
       {"", longest.substr(0, 70), longest.substr(70, 1) + std::string(69, ' ')}},
      {"", {"", "DCT" + std::string(67, ' '), ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.routing.size());
    fs::remove(kJob);
    ScratchDir::write("plansupp.$$$", supplement("KFIX", "PFXA", c.routing));
    ASSERT_EQ(runProgram("addendum", {}).status, 0);
    const std::vector<std::string> rows = formRows(ScratchDir::read(kJob));
    ASSERT_EQ(rows.size(), 25u);
    for (int row = 7; row <= 9; ++row) {
      const std::string& text = c.rows7To9[static_cast<size_t>(row - 7)];
      EXPECT_EQ(at(rows, row, 7, 70), text.empty() ? std::string(70, ' ') : text) << "row " << row;
    }
  }
}

// Both pages byte for byte: PFXA has one runway and no frequency record; KSAC has a tower
// frequency alone, so its table holds one row with the tower column only, and its CTAF is
// the tower's.
TEST_F(Addendum, PagesOfTheFixtureAirportsAreTheLayoutOfTheirRecords) {
  ScratchDir::write("plansupp.$$$", supplement("PFXA", "KSAC", "FXA V2 FXB"));
  ASSERT_EQ(runProgram("addendum", {}).status, 0);
  const std::string job = ScratchDir::read(kJob);
  const auto facilities = in(" OWNERSHIP:            USE: PUBLIC                               ") +
                          in(" REPAIR FACILTIES:  AIRFRAME       ENGINE                        ") +
                          in(" FUEL:" + std::string(59, ' '));
  const std::string pfxa =
      "\r\n" + kTop + in(" ID: PFXA  NAME: PAXTON EAST" + std::string(37, ' ')) +
      in(" PAXTON, CA  CTAF:    0.00" + std::string(23, ' ') + "TOWER N" + std::string(9, ' ')) +
      in(" FSS: ---    SECTIONAL:                   MAGVAR: 13E            ") +
      in(" COORDINATES: 37-49-11 N   121-28-48 W    ELEVATION:   125       ") + facilities +
      kRunwayHeading + in(" 09/27       2882x 60 ASPHALT      LIRL   FXN 26NM    FXA 32NM   ") +
      kBottom;
  const std::string ksac =
      "\r\n" + kTop + in(" ID: KSAC  NAME: SACRAMENTO EXEC" + std::string(33, ' ')) +
      in(" SACRAMENTO, CA  CTAF:  119.50" + std::string(19, ' ') + "TOWER Y" +
         std::string(9, ' ')) +
      in(" FSS: ---    SECTIONAL:                   MAGVAR: 13E            ") +
      in(" COORDINATES: 38-30-00 N   121-30-00 W    ELEVATION:    25       ") + facilities +
      kRunwayHeading + in(" 02/20       3648x150 ASPHALT      HIRL   FXC 24NM    FXA 61NM   ") +
      kFrequencyHeading + in("     APCH/DEP   ATIS    TOWER    GROUND   CL/DEL                 ") +
      in("     ===========================================                 ") +
      in(std::string(23, ' ') + " 119.50  " + std::string(33, ' ')) +
      in("     ===========================================                 ") + kBottom;
  const std::string title = "\f" + std::string(17, ' ') + "SKYFARER FLIGHT PLAN SUPPLEMENT";
  EXPECT_EQ(job.substr(0, job.find('\f', 1) + 1), title + pfxa + ksac + "\f");
}

struct Ending {
  const char* name;
  const char* origin;
  const char* destination;
  const char* withoutFile;
  int pages;           // airport pages printed
  const char* output;  // on standard output
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class AddendumEnds : public Addendum, public ::testing::WithParamInterface<Ending> {};

TEST_P(AddendumEnds, KeepsWhatWasPrintedBefore) {
  const Ending& e = GetParam();
  ScratchDir::write("plansupp.$$$", supplement(e.origin, e.destination, "FXA V2 FXB"));
  if (*e.withoutFile) fs::remove(e.withoutFile);
  ProgramRun run = runProgram("addendum", {});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, e.output);
  const std::string job = ScratchDir::read(kJob);
  size_t pages = 0;
  for (size_t p = job.find(kTop); p != std::string::npos; p = job.find(kTop, p + 1)) ++pages;
  EXPECT_EQ(pages, size_t(e.pages)) << job;
  if (e.pages == 0) {
    EXPECT_FALSE(ScratchDir::exists(kJob));
  }
  EXPECT_TRUE(formRows(job).empty());
}

INSTANTIATE_TEST_SUITE_P(Missing, AddendumEnds,
                         ::testing::Values(Ending{"NoSupplement", "KFIX", "KSAC", "plansupp.$$$", 0,
                                                  ""},
                                           Ending{"UnknownOrigin", "KZZZ", "KSAC", "", 0, ""},
                                           Ending{"UnknownDestination", "KFIX", "KZZZ", "", 1, ""},
                                           Ending{"NoFormImage", "KFIX", "KSAC", "faaplan.scd", 2,
                                                  "file faaplan.scd not found \n"}),
                         namedAsPrinted);

TEST_F(Addendum, AMissingAirportIndexEndsWithItsMessageAndStatus) {
  ScratchDir::write("plansupp.$$$", supplement("KFIX", "KSAC", "FXA V2 FXB"));
  fs::remove("apt.idx");
  ProgramRun run = runProgram("addendum", {});
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "Cant open apt.idx\n");
  EXPECT_FALSE(ScratchDir::exists(kJob));
}

// A bad settings file ends the run at once: one message, nothing printed.
TEST_F(Addendum, ABadSettingsFileIsRefusedBeforeAnything) {
  ScratchDir::write("plansupp.$$$", supplement("KFIX", "KSAC", "FXA V2 FXB"));
  ScratchDir::write("platform.cfg", std::string("printer = file ") + kJob + "\nprintr = lpt1\n");
  ProgramRun run = runProgram("addendum", {});
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.err, "platform.cfg line 2: unknown setting \"printr\"\n");
  EXPECT_FALSE(ScratchDir::exists(kJob));
}

// A direct flight of the fixture, with its work files: the international page and fpl.txt
// give DCT for the route, the log's total as the EET, 40 over 9.5 as the endurance, and the
// type that is no designator as ZZZZ with TYP/.
// The work files and supplement of the fixture's direct flight KFIX to KSAC, departing
// three hours from now.
filed_plan_checks::Departure writeDirectFlight() {
  std::string error;
  EXPECT_TRUE(
      common::writeEndpointFile(endpointOfAirport("KFIX"), endpointOfAirport("KSAC"), error))
      << error;
  ScratchDir::write("route$$$.$$$", "");
  ScratchDir::write("planwind.$$$", "KFIX   0  -1\r\n");
  const filed_plan_checks::Departure departure = filed_plan_checks::departureIn(180);
  ScratchDir::write("plansupp.$$$", supplement("KFIX", "KSAC", "", departure.time));
  return departure;
}

TEST_F(Addendum, ADirectFlightFilesDctWithTheLogsTotalTime) {
  const filed_plan_checks::Departure departure = writeDirectFlight();
  const std::string eet = filed_plan_checks::logFlightTime(kFigures);
  ASSERT_NE(eet, "0000");
  ProgramRun run = runProgram("addendum", {});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");

  const std::string message = "(FPL-N123AB-VG -ZZZZ/L-S/C -KFIX" + departure.time +
                              " -N0120VFR DCT -KSAC" + eet + " -DOF/" + departure.date +
                              " TYP/CESSNA 172 -E/0412 P/1 C/A J SMITH 5551234)";
  EXPECT_EQ(ScratchDir::read("fpl.txt"), message + "\r\n");

  const std::string page = filed_plan_checks::icaoPage(ScratchDir::read(kJob));
  ASSERT_FALSE(page.empty());
  for (const std::string& expected :
       {std::string(26, ' ') + "INTERNATIONAL FLIGHT PLAN\r\n",
        std::string(31, ' ') + "FAA Form 7233-4\r\n",
        V + " 7 AIRCRAFT IDENTIFICATION  N123AB    8 FLIGHT RULES  V   TYPE OF FLIGHT  G ",
        V + " 9 NUMBER      TYPE OF AIRCRAFT  ZZZZ     WAKE TURBULENCE CAT.  L ",
        V + " 13 DEPARTURE AERODROME  KFIX     TIME  " + departure.time + " ",
        V + " 15 CRUISING SPEED  N0120     LEVEL  VFR ", V + "    ROUTE  DCT ",
        V + " 16 DESTINATION AERODROME  KSAC     TOTAL EET  " + eet + " ",
        V + " 18 OTHER INFORMATION  DOF/" + departure.date + " TYP/CESSNA 172 ",
        V + " 19 ENDURANCE  E/0412       PERSONS ON BOARD  P/1 ",
        V + "    PILOT-IN-COMMAND  C/A J SMITH 5551234 ",
        std::string("FILED-PLAN MESSAGE. Written to fpl.txt:\r\n")})
    EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
  // The message on the page is the file's, broken at blanks into lines of 78 at most.
  std::string printed;
  const size_t from = page.find("fpl.txt:\r\n") + 10;
  for (size_t at = from, end; (end = page.find("\r\n", at)) != std::string::npos; at = end + 2) {
    EXPECT_LE(end - at, 78u);
    printed += (printed.empty() ? "" : " ") + page.substr(at, end - at);
  }
  EXPECT_EQ(printed, message);
}

// An fpl.txt that cannot be written is said, on the screen and to the shell; the page still
// carries the message, to be typed from the paper.
TEST_F(Addendum, AnFplTxtThatCannotBeWrittenIsSaidAndThePageKeepsTheMessage) {
  writeDirectFlight();
  fs::create_directories("fpl.txt/in-the-way");
  ProgramRun run = runProgram("addendum", {});
  EXPECT_EQ(run.out, "UNABLE TO WRITE fpl.txt\n");
  const std::string page = filed_plan_checks::icaoPage(ScratchDir::read(kJob));
  EXPECT_NE(page.find("FILED-PLAN MESSAGE. UNABLE TO WRITE fpl.txt.\r\n(FPL-N123AB-VG "),
            std::string::npos)
      << page;
  EXPECT_TRUE(fs::is_directory("fpl.txt"));
}

// A plan that lacks an item prints its page with the item blank and says what it lacks;
// no fpl.txt is left, not even the last plan's.
TEST_F(Addendum, APlanWithoutItsLogHasNoMessage) {
  ScratchDir::write("fpl.txt",
                    "(FPL-N999ZZ-VG -C150/L-S/C -KOLD0900 -N0090VFR DCT -KOLD0100 -0)\r\n");
  ScratchDir::write("plansupp.$$$", supplement("KFIX", "KSAC", "FXA V2 FXB"));
  ASSERT_EQ(runProgram("addendum", {}).status, 0);
  EXPECT_FALSE(ScratchDir::exists("fpl.txt"));
  const std::string page = filed_plan_checks::icaoPage(ScratchDir::read(kJob));
  EXPECT_NE(page.find(V + "    ROUTE  FXA V2 FXB "), std::string::npos) << page;
  EXPECT_NE(page.find(V + " 16 DESTINATION AERODROME  KSAC     TOTAL EET           ALTN"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("NO FILED-PLAN MESSAGE. None written to fpl.txt; the plan lacks:\r\n"
                      "- the log has no total time: Unable to open origdest.$$$\r\n"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("(FPL"), std::string::npos);
}

struct RefusedProfile {
  const char* name;
  const char* profile;
  const char* refusal;
};
void PrintTo(const RefusedProfile& r, std::ostream* os) { *os << r.name; }

class AddendumRefusesTheProfile : public Addendum,
                                  public ::testing::WithParamInterface<RefusedProfile> {};

// Nothing is printed and no message is left; the refusal names the line and the key.
TEST_P(AddendumRefusesTheProfile, PrintsNothing) {
  ScratchDir::write("fpl.txt",
                    "(FPL-N999ZZ-VG -C150/L-S/C -KOLD0900 -N0090VFR DCT -KOLD0100 -0)\r\n");
  ScratchDir::write("aircraft.pro", GetParam().profile);
  ScratchDir::write("plansupp.$$$", supplement("KFIX", "KSAC", "FXA V2 FXB"));
  ProgramRun run = runProgram("addendum", {});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string(GetParam().refusal) + "\n");
  EXPECT_FALSE(ScratchDir::exists(kJob));
  EXPECT_FALSE(ScratchDir::exists("fpl.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, AddendumRefusesTheProfile,
    ::testing::Values(
        RefusedProfile{"EightCharacterIdentification", "# the club's\nidentification = N1234567\n",
                       "aircraft.pro line 2: identification \"N1234567\" is not 2 to 7 letters "
                       "and digits beginning with a letter"},
        RefusedProfile{"UnknownEquipmentLetter", "persons = 2\r\nequipment = SDGQ\r\n",
                       "aircraft.pro line 2: equipment \"SDGQ\" holds Q, which is no equipment "
                       "code of the AIM (TBL 5-1-4)"}),
    namedAsPrinted);

}  // namespace
