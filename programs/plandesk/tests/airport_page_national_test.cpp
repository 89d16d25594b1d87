// F3 on the national data: the page shows the records' values at their cells over the
// "afd.scd" image, and leaving it gives the plan form back exactly.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "aerodata/airport_file.h"
#include "aerodata/decode_tables.h"
#include "aerodata/dms.h"
#include "aerodata/frequency_file.h"
#include "aerodata/record_encode.h"
#include "aerodata/record_layout.h"
#include "aerodata/variation_text.h"
#include "common/text/strfmt.h"
#include "plandesk/tests/national_form.h"
#include "plandesk/tests/national_run_dir.h"
#include "tests/harness/program_session.h"
#include "tests/support/case_names.h"

namespace fs = std::filesystem;
using common::strfmt;
using harness::Key;
using national::expectScreen;
using national::National;
using national::RunDir;
using national::Screen;
using national::screenCells;
using national::startPlan;

namespace {

constexpr uint8_t kValueAttr = 0x0E;  // yellow on black

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The records as the look-ups read them from the files of the directory.
struct Records {
  aerodata::LoadedAirport airport;
  std::optional<aerodata::FrequencyRecord> frequencies;
};

Records recordsOf(const fs::path& dir, const std::string& ident) {
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  Records r;
  EXPECT_TRUE(aerodata::findAirport(ident, r.airport).found) << ident;
  aerodata::FrequencyRecord f;
  if (aerodata::findFrequencies(ident, f).found) r.frequencies = f;
  fs::current_path(previous);
  return r;
}

// Rows 1-24 of the page: the image with the values written over it.
class ExpectedPage {
 public:
  explicit ExpectedPage(const std::string& image) : cells_(image) {}

  void half(const Records& r, int shift) {
    const aerodata::AirportRecord& a = r.airport.airport;
    put(3, 10 + shift, strfmt("%-4.4s", a.ident.c_str()));
    put(3, 22 + shift, strfmt("%6.2f", double(a.ctaf)));
    put(3, 36 + shift, (a.services & 8) ? "Y" : "N");
    put(4, 9 + shift, strfmt("%-30.30s", a.name.c_str()));
    put(5, 9 + shift, strfmt("%-22.22s", a.city.c_str()));
    put(5, 36 + shift, strfmt("%-2.2s", aerodata::stateText(a.stateIndex)));
    const aerodata::Dms lat = aerodata::toDms(a.latitude), lon = aerodata::toDms(a.longitude);
    put(6, 16 + shift, strfmt("%2d-%02d-%02d", lat.degrees, lat.minutes, lat.seconds));
    put(6, 28 + shift, strfmt("%3d-%02d-%02d", lon.degrees, lon.minutes, lon.seconds));
    put(7, 8 + shift, strfmt("%-3.3s", a.fss.c_str()));
    put(7, 24 + shift, strfmt("%-16.16s", aerodata::sectionalText(a.sectionalIndex)));
    put(8, 11 + shift, strfmt("%3s", aerodata::variationText(a.magVar).c_str()));
    put(8, 27 + shift, strfmt("%5d", a.elevation));
    for (int i = 0; i < r.airport.runways.count && i < 7; ++i) {
      const aerodata::RunwayRecord& w = r.airport.runways.entries[size_t(i)];
      put(10 + i, 3 + shift,
          strfmt("%-7.7s %5dx%03d %-12.12s %-6.6s", w.runwayIdent.c_str(), w.length, w.width,
                 w.surface.c_str(), w.lights.c_str()));
    }
    if (!r.frequencies) return;
    const aerodata::FrequencyRecord& f = *r.frequencies;
    const int cols[] = {9, 17, 25, 33};
    auto row = [&](int at, const float* values, int count) {
      for (int i = 0; i < count; ++i)
        if (values[i] != 0) put(at, cols[i] + shift, strfmt("%7.2f", double(values[i])));
    };
    row(18, f.tower.data(), 4);
    row(19, f.ground.data(), 4);
    row(20, f.atis.data(), 2);
    row(21, f.clearance.data(), 2);
    row(22, f.apchDep.data(), 4);
    row(23, f.apchDep.data() + 4, 4);
    if (f.primaryApchFreq != 0 && f.apchDep[0] == 0)
      put(22, 9 + shift,
          strfmt("%-18.18s %6.2f", f.primaryApchName.c_str(), double(f.primaryApchFreq)));
    if (f.secondaryApchFreq != 0 && f.apchDep[4] == 0)
      put(23, 9 + shift,
          strfmt("%-18.18s %6.2f", f.secondaryApchName.c_str(), double(f.secondaryApchFreq)));
  }

  // Every cell of rows 1-24, character and attribute, as the display shows it.
  void expectShownBy(const harness::Session& s) const {
    for (int row = 1; row <= 24; ++row) {
      std::string shown, expected;
      for (int col = 1; col <= 80; ++col) {
        const size_t at = size_t(((row - 1) * 80 + col - 1) * 2);
        shown += char(s.ch(row, col));
        expected += cells_[at];
        EXPECT_EQ(s.attr(row, col), uint8_t(cells_[at + 1])) << "row " << row << " col " << col;
      }
      EXPECT_EQ(shown, expected) << "row " << row;
    }
  }

 private:
  void put(int row, int col, const std::string& text) {
    for (size_t i = 0; i < text.size() && col + int(i) <= 80; ++i) {
      const size_t at = size_t(((row - 1) * 80 + col - 1 + int(i)) * 2);
      cells_[at] = text[i];
      cells_[at + 1] = char(kValueAttr);
    }
  }
  std::string cells_;
};

// F3 shows the page for the records of the directory; any key gives the form back as it was.
void expectPage(harness::Session& s, const fs::path& dir, const std::string& origin,
                const std::string& destination) {
  const Screen form = screenCells(s);
  s.press(Key::F3);
  ASSERT_TRUE(s.waitForText("Hit Any Key to Return to Main Screen")) << s.screen().text();
  s.settle();
  ExpectedPage page(readAll(dir / "afd.scd"));
  page.half(recordsOf(dir, origin), 0);
  page.half(recordsOf(dir, destination), 39);
  page.expectShownBy(s);
  EXPECT_EQ(s.displayAt(25, 22, 36), "Hit Any Key to Return to Main Screen");
  EXPECT_EQ(s.attr(25, 22), 0x0F);

  s.press(Key::Space);
  // Row 25 comes back as it was (blank, or the warning of an old data cycle).
  ASSERT_TRUE(s.waitUntil([&] {
    return s.displayAt(25, 22, 36) != "Hit Any Key to Return to Main Screen";
  })) << s.screen().text();
  s.settle();
  expectScreen(s, form);
  EXPECT_EQ(s.cursorRow(), 10);
  EXPECT_EQ(s.cursorCol(), 10);
}

TEST_F(National, AirportPageShowsTheRecordsOfKsfoAndKlax) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  startPlan(s, "KSFO", "KLAX");
  const Records klax = recordsOf(run.path(), "KLAX");
  // KLAX's departure frequency is named in row 23, its first slot being empty.
  ASSERT_TRUE(klax.frequencies);
  ASSERT_EQ(klax.frequencies->apchDep[4], 0);
  ASSERT_NE(klax.frequencies->secondaryApchFreq, 0);
  expectPage(s, run.path(), "KSFO", "KLAX");
  EXPECT_EQ(s.displayAt(10, 10, 4), "KSFO");  // the form's own fields are back

  // Once more the other way round: nothing of the first page stays.
  s.press(Key::Home);
  s.type("KLAXKSFO");
  s.alt('z');
  s.settle();
  expectPage(s, run.path(), "KLAX", "KSFO");
}

// The side a chart gives: San Francisco's variation is some 13 degrees east, Boston's some
// 14 west.
TEST_F(National, AirportPageShowsTheVariationOnTheSideTheChartsGive) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  startPlan(s, "KSFO", "KBOS");
  s.press(Key::F3);
  ASSERT_TRUE(s.waitForText("Hit Any Key to Return to Main Screen")) << s.screen().text();
  s.settle();
  const std::string east = s.displayAt(8, 11, 3), west = s.displayAt(8, 11 + 39, 3);
  EXPECT_EQ(east.back(), 'E') << east;
  EXPECT_EQ(west.back(), 'W') << west;
  for (const std::string& v : {east, west})
    EXPECT_TRUE(v.size() == 3 && std::stoi(v) >= 11 && std::stoi(v) <= 16) << v;
  s.press(Key::Space);
}

TEST_F(National, AnAirportWithMoreThanSevenRunwaysShowsTheFirstSeven) {
  RunDir run;
  const Records edwards = recordsOf(run.path(), "KEDW");
  ASSERT_GT(edwards.airport.runways.count, 7);
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  startPlan(s, "KEDW", "KSFO");
  expectPage(s, run.path(), "KEDW", "KSFO");
}

// A frequency file of one record: a primary approach with the first approach slot empty
// takes row 22 over the slots written there; an airport with no record keeps the image.
TEST_F(National, NamedApproachInRow22AndNoFrequencyRecord) {
  RunDir run;
  aerodata::FrequencyRecord f;
  f.primaryApchName = "NORCAL APP";
  f.primaryApchFreq = 135.65f;
  f.apchDep = {0, 120.35f, 0, 133.95f, 127.8f, 0, 0, 0, 0, 0};  // row 23 keeps its values
  f.secondaryApchName = "NORCAL DEP";
  f.secondaryApchFreq = 120.9f;
  f.tower = {120.5f, 0, 0, 0};
  std::ofstream(run.path() / "freq.dat", std::ios::binary)
      << aerodata::encodeFrequencies(f, "KSFO");
  std::ofstream(run.path() / "freq.idx", std::ios::binary)
      << aerodata::layout::index::line("KSFO", {0});
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  startPlan(s, "KSFO", "KLAX");
  expectPage(s, run.path(), "KSFO", "KLAX");
  s.press(Key::F3);
  ASSERT_TRUE(s.waitForText("Hit Any Key to Return to Main Screen")) << s.screen().text();
  EXPECT_EQ(s.displayAt(22, 9, 25), "NORCAL APP         135.65");
  EXPECT_EQ(s.displayAt(23, 9, 15), " 127.80        ");
  s.press(Key::Space);
}

TEST_F(National, AirportPageOnAnUnknownIdentMarksItsField) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  ASSERT_TRUE(s.waitForText("F2 Verify", 10000)) << s.screen().text();
  s.type("KSFOQQQQ");
  s.press(Key::F3);
  ASSERT_TRUE(s.waitUntil([&] { return s.attr(10, 49) == 207; })) << s.screen().text();
  s.settle();
  EXPECT_EQ(s.displayAt(10, 49, 4), "QQQQ");
  EXPECT_EQ(s.cursorRow(), 10);
  EXPECT_EQ(s.cursorCol(), 49);
  EXPECT_EQ(s.screen().text().find("Hit Any Key"), std::string::npos);
}

// A data file of the page that is gone or cannot be read: its message stays on row 25 until
// a key, then the form is back with the typed plan and the planner goes on.
struct UnreadableFile {
  const char* name;
  bool directory;       // a directory in the file's place, else the file removed
  const char* message;  // the start of row 25
};

void PrintTo(const UnreadableFile& f, std::ostream* os) {
  *os << (f.directory ? "directory " : "missing ") << f.name;
}

class AirportPageUnreadable : public National,
                              public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(AirportPageUnreadable, IsSaidAndTheFormComesBack) {
  RunDir run;
  harness::Session s({.program = "plandesk", .copyFiles = run.files()});
  startPlan(s, "KSFO", "KLAX");
  s.press(Key::Tab, 2);
  s.type("SFO V23 LAX");
  s.press(Key::Home);
  s.settle();
  const Screen form = screenCells(s);
  fs::remove(s.dir() / GetParam().name);
  if (GetParam().directory) fs::create_directory(s.dir() / GetParam().name);
  s.press(Key::F3);
  const std::string message = GetParam().message;
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(25, 1, int(message.size())) == message; }))
      << s.screen().text();
  s.settle(300);
  EXPECT_TRUE(s.running());
  EXPECT_EQ(s.displayAt(25, 1, int(message.size())), message);  // until a key
  s.press(Key::Space);
  ASSERT_TRUE(s.waitUntil([&] { return s.displayAt(25, 1, int(message.size())) != message; }))
      << s.screen().text();
  s.settle();
  expectScreen(s, form);
  EXPECT_EQ(s.cursorRow(), 10);
  EXPECT_EQ(s.cursorCol(), 10);
  EXPECT_TRUE(s.running());
}

INSTANTIATE_TEST_SUITE_P(
    Files, AirportPageUnreadable,
    ::testing::Values(UnreadableFile{"apt.idx", false, "Cant open apt.idx"},
                      UnreadableFile{"rwy.dat", false, "Unable to open rwy.dat"},
                      UnreadableFile{"freq.idx", false, "Cant open freq.idx"},
                      UnreadableFile{"freq.dat", false, "freq.dat: No such file or directory"},
                      UnreadableFile{"freq.idx", true, "freq.idx: not a regular file"}),
    namedAsPrinted);

}  // namespace
