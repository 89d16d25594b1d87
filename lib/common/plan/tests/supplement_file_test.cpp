/*
 * Runs the supplement writer and reader against real files in a scratch directory and pins down
 * the format they share: fifteen lines, one value each, ended by CR LF. The round-trip cases start
 * from formCells, change one value, write the file and read it into fresh SupplementValues. Plan
 * texts and the departure time are stored in a coded form, so two cases also pass what was read
 * through planTextAsTyped and departureTimeAsTyped to recover the typed text. Others write the
 * file by hand to test the reader alone, or make the file missing or unwritable.
 */
#include "common/plan/supplement_file.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

#include "tests/support/case_names.h"
#include "tests/support/scratch_dir.h"

using common::FlightFigures;
using common::kSupplementFile;
using common::planTextAsTyped;
using common::readSupplementFile;
using common::SupplementValues;
using common::writeSupplementFile;

namespace {

// The values as the shell reads them from the form's cells, blanks and all.
SupplementValues formCells() {
  SupplementValues v;
  v.origin = "KSFO";
  v.destination = "KLAX";
  v.planText1 = "C172      ";
  v.planText2 = "N1234 ";
  v.figures.altitude = "065  ";
  v.figures.airspeed = "110";
  v.figures.fuelAmount = "40      ";
  v.figures.fuelUnit = "G";
  v.figures.climbSpeed = "75 ";
  v.figures.climbRate = "500 ";
  v.figures.fuelRate = "8.5   ";
  v.planText3 = "                           ";
  v.planText4 = "J SMITH     ";
  v.departureTime = "       ";
  // Eight characters of routing and 139 blanks fill 147 cells, the most the writer keeps.
  v.routing = std::string("SFO V27 ") + std::string(139, ' ');
  return v;
}

class SupplementFile : public ::testing::Test {
 protected:
  ScratchDir dir;
};

TEST_F(SupplementFile, WritesTheFifteenLinesWithCrLf) {
  ASSERT_TRUE(writeSupplementFile(formCells()));
  // Trailing blanks go. The inner blank of a plan text becomes an underscore, while the routing
  // keeps its own. An empty plan text is written with a blank after its mark, an empty departure
  // time without one.
  EXPECT_EQ(ScratchDir::read(kSupplementFile),
            "KSFO\r\nKLAX\r\nC172\r\nN1234\r\n065\r\n110\r\n40\r\nG\r\n75\r\n500\r\n8.5\r\n"
            "! \r\nJ_SMITH\r\n!\r\nSFO V27\r\n");
}

// The value a case writes: one of the file's own, or one of the flight figures.
template <std::string SupplementValues::*field>
std::string& value(SupplementValues& v) {
  return v.*field;
}
// The figures sit in a nested struct, and a member pointer cannot name a member of a member, so
// they need a template of their own.
template <std::string FlightFigures::*field>
std::string& figure(SupplementValues& v) {
  return v.figures.*field;
}

// The shell's rules for each kind of value, as written and read back.
struct ValueCase {
  const char* what;
  // A plain function pointer fits both templates. The reference it returns is assigned before the
  // write and read again after it.
  std::string& (*field)(SupplementValues&);
  std::string cells;
  std::string onDisk;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
// bytes.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.what; }

class ValueRules : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ValueRules, WriteAndReadBack) {
  ScratchDir dir;
  const ValueCase& c = GetParam();
  SupplementValues form = formCells();
  // Only this value differs from formCells, so a wrong line count points to it.
  c.field(form) = c.cells;
  ASSERT_TRUE(writeSupplementFile(form));
  SupplementValues back;
  ASSERT_TRUE(readSupplementFile(back));
  EXPECT_EQ(c.field(back), c.onDisk) << c.what;
  // No value spills into another line.
  std::string disk = ScratchDir::read(kSupplementFile);
  std::size_t lineEnds = 0;
  // Stepping by two passes the pair just found, so each line end counts once.
  for (std::size_t at = disk.find("\r\n"); at != std::string::npos; at = disk.find("\r\n", at + 2))
    ++lineEnds;
  EXPECT_EQ(lineEnds, 15u) << c.what;
  // The first LF must belong to the first CR LF pair; a bare LF ahead of it would give a smaller
  // position.
  EXPECT_EQ(disk.find('\n'), disk.find("\r\n") + 1) << c.what;
}

// The two parts make 70 + 77 = 147 cells. The blanks that end the first part survive because text
// follows them.
const std::string kRouting1 = "SFO V27 AVE V248 GMN V12 LAX" + std::string(42, ' ');  // 70 cells
const std::string kRouting2 = "SMO  " + std::string(72, 'X');                         // 77 cells

INSTANTIATE_TEST_SUITE_P(
    Rules, ValueRules,
    ::testing::Values(
        ValueCase{"empty plan text", &value<&SupplementValues::planText1>, "          ", "! "},
        ValueCase{"two words", &value<&SupplementValues::planText1>, "TWO WORDS ", "TWO_WORDS"},
        ValueCase{"inner blanks of the fourth text", &value<&SupplementValues::planText4>, " A  B",
                  "_A__B"},
        ValueCase{"blank departure time", &value<&SupplementValues::departureTime>, "       ", "!"},
        ValueCase{"departure time", &value<&SupplementValues::departureTime>, "1430Z  ", "1430Z"},
        ValueCase{"ident up to its first blank", &value<&SupplementValues::origin>, "SFO X", "SFO"},
        ValueCase{"empty fuel amount stays empty", &figure<&FlightFigures::fuelAmount>, "        ",
                  ""},
        ValueCase{"trailing control characters cut", &figure<&FlightFigures::airspeed>,
                  "110\x01\x1f", "110"},
        ValueCase{"routing over both lines, no separator", &value<&SupplementValues::routing>,
                  kRouting1 + kRouting2, (kRouting1 + kRouting2)},
        ValueCase{"routing past 147 cells is cut", &value<&SupplementValues::routing>,
                  kRouting1 + kRouting2 + "EXTRA", kRouting1 + kRouting2},
        ValueCase{"line break inside a value", &value<&SupplementValues::planText2>, "AB\r\nCD",
                  "AB"},
        ValueCase{"value longer than its slot", &figure<&FlightFigures::climbRate>,
                  std::string(50, '9'), std::string(38, '9')}),
    namedAsPrinted);

// What the form prints of a plan text: the typed text with its blanks, whatever the file
// made of them.
TEST_F(SupplementFile, PlanTextsReadBackAsTyped) {
  // Blanks at the end are not kept, those before and between words are: "A PILOT   " returns as "A
  // PILOT", but " A  B" returns whole.
  const struct {
    std::string cells, typed;
  } cases[] = {
      {"A PILOT   ", "A PILOT"},
      {" A  B", " A  B"},
      {"555 0100 EXT 2", "555 0100 EXT 2"},
      {"N1234", "N1234"},
      {"      ", ""},  // written as the empty mark
      {"!", "!"},      // typed, so not the mark
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cells);
    SupplementValues form = formCells();
    form.planText3 = c.cells;
    ASSERT_TRUE(writeSupplementFile(form));
    SupplementValues back;
    ASSERT_TRUE(readSupplementFile(back));
    // Extraction splits at blanks, so a count of one proves that a text such as "555 0100 EXT 2"
    // was joined before it was written.
    std::istringstream words(back.planText3);
    EXPECT_EQ(std::distance(std::istream_iterator<std::string>(words), {}), 1)
        << "one word on its line";
    EXPECT_EQ(planTextAsTyped(back.planText3), c.typed);
  }
}

TEST_F(SupplementFile, DepartureTimeReadsBackAsTyped) {
  for (const std::string typed : {"1430", ""}) {
    SupplementValues form = formCells();
    form.departureTime = typed;
    ASSERT_TRUE(writeSupplementFile(form));
    SupplementValues back;
    ASSERT_TRUE(readSupplementFile(back));
    EXPECT_EQ(common::departureTimeAsTyped(back.departureTime), typed);
  }
}

TEST_F(SupplementFile, ReaderAcceptsLfAndBoundsEveryValue) {
  std::string text = "KSFO\nKLAX\n" + std::string(100, 'T') +
                     "\nB\n65\n110\n\n\n75\n500\n\n"
                     "C\nD\n1430\n" +
                     std::string(300, 'R') + "\n";
  ScratchDir::write(kSupplementFile, text);
  SupplementValues v;
  ASSERT_TRUE(readSupplementFile(v));
  EXPECT_EQ(v.origin, "KSFO");
  EXPECT_EQ(v.planText1, std::string(38, 'T'));
  EXPECT_EQ(v.planText2, "B");  // the long line's rest does not become the next value
  EXPECT_EQ(v.figures.fuelAmount, "");
  EXPECT_EQ(v.departureTime, "1430");
  // The routing has its own bound on reading, 158, which is wider than the 147 cells the writer
  // puts out.
  EXPECT_EQ(v.routing, std::string(158, 'R'));
}

TEST_F(SupplementFile, ValueEndsAtItsFirstControlCharacter) {
  // The explicit length of 14 is needed because the text holds a NUL, at which a plain literal
  // would end.
  ScratchDir::write(kSupplementFile, std::string("KS\tFO\r\nKL\0AX\r\n", 14));
  SupplementValues v;
  ASSERT_TRUE(readSupplementFile(v));
  EXPECT_EQ(v.origin, "KS");
  EXPECT_EQ(v.destination, "KL");
  EXPECT_EQ(v.routing, "");  // missing lines read as empty
}

TEST_F(SupplementFile, MissingFileIsReported) {
  SupplementValues v;
  // A value set beforehand shows that a failed read leaves the caller's values alone.
  v.origin = "KEEP";
  EXPECT_FALSE(readSupplementFile(v));
  EXPECT_EQ(v.origin, "KEEP");
}

TEST_F(SupplementFile, UnwritableFileIsReported) {
  // A directory under the file's name makes opening it for writing fail.
  std::filesystem::create_directory(kSupplementFile);
  EXPECT_FALSE(writeSupplementFile(formCells()));
  if (std::filesystem::exists("/dev/full")) {
    // This device opens normally and then refuses the data, so the writer has to notice a failed
    // write and not just a failed open.
    EXPECT_FALSE(writeSupplementFile(formCells(), "/dev/full"));  // a full disk is no success
  }
}

}  // namespace
