// The airway overlays on the national data at airports the other chart tests do not visit: Alt-V
// and Alt-J at a navaid draw every airway its cross-reference entries name through the fixes of the
// airway files, in the kind's colours, and list them in "lastshow.nav"; the navaid is found from 2
// pixels off and not from 3; Alt-N's box avoids the pointer's half; boxes and Alt-X give the chart
// back pixel for pixel. Airways, fixes and pixels are read and computed here.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "mapdeck/tests/chart_frames.h"
#include "mapdeck/tests/frame_checks.h"
#include "tests/support/national_data.h"
#include "tests/support/scratch_dir.h"

namespace mapdeck::testing {
namespace {

namespace fs = std::filesystem;

struct Fix {
  std::string ident;
  float lat = 0, lon = 0;
};

struct Kind {
  const char* xrf;
  const char* dat;
  int line, label;
};
constexpr Kind kVictor{"nav2low.xrf", "low.dat", 13, 11}, kJet{"nav2jet.xrf", "jet.dat", 10, 10};

// Each airway's first run of lines, in file order.
std::map<std::string, std::vector<Fix>> readAirways(const fs::path& path) {
  std::map<std::string, std::vector<Fix>> airways;
  std::ifstream in(path);
  std::string airway, last, flag;
  Fix f;
  while (in >> airway >> f.ident >> f.lat >> f.lon >> flag) {
    if (airway != last && airways.count(airway)) break;  // a second run is never read
    airways[airway].push_back(f);
    last = airway;
  }
  return airways;
}

// The navaid's airways, an airway repeated by consecutive entries listed once.
std::vector<std::string> crossReferenced(const fs::path& path, const std::string& navaid) {
  std::vector<std::string> names;
  std::ifstream in(path);
  std::string ident, airway, third;
  while (in >> ident >> airway >> third)
    if (ident == navaid && (names.empty() || names.back() != airway)) names.push_back(airway);
  return names;
}

class NationalAirways : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!requireNationalData({"nav2low.xrf"})) return;
    for (const char* name :
         {"apt.idx", "apt.dat", "rwy.dat", "apt.ldx", "apt.loc", "nav.ldx", "nav.loc", "nav.idx",
          "nav.dat", "low.idx", "low.dat", "jet.idx", "jet.dat", "nav2low.xrf", "nav2jet.xrf"})
      fs::create_symlink(nationalDataDir() / name, dir_.path() / name);
    std::ifstream in(nationalDataDir() / "nav.loc");
    Fix n;
    int magVar;
    while (in >> n.ident >> n.lat >> n.lon >> magVar) navaids_.push_back(n);
    victorAirways_ = readAirways(nationalDataDir() / "low.dat");
    jetAirways_ = readAirways(nationalDataDir() / "jet.dat");
  }

  // The chart writes "lastshow.nav" through a symbolic link: the link's target keeps what it
  // last held after the chart deletes the link at its end.
  static void watchList() {
    fs::remove("lastshow.nav");
    ScratchDir::write("seen.nav", "");
    fs::create_symlink("seen.nav", "lastshow.nav");
  }

  struct Target {
    Fix navaid;
    Pixel at;
    int viewLat, viewLon;
  };

  // A navaid of the airport's first view with airways of both kinds, well inside the screen,
  // with no other navaid within 6 pixels, among the first 100 the chart lists.
  Target targetAt(const char* airport) {
    std::ifstream in(nationalDataDir() / "apt.loc");
    std::string ident;
    float lat = 0, lon = 0;
    int a, b, c;
    while (in >> ident >> lat >> lon >> a >> b >> c && ident != airport) {
    }
    EXPECT_EQ(ident, airport);
    Target t;
    t.viewLat = static_cast<int>(std::trunc(lat + 0.5 - 1));
    t.viewLon = static_cast<int>(std::trunc(lon + 0.5 - 1));
    std::vector<std::pair<Fix, Pixel>> listed;
    for (const Fix& n : navaids_) {
      if (n.lat < float(t.viewLat - 0.15) || n.lat > float(t.viewLat + 2.1) ||
          n.lon < float(t.viewLon - 0.45) || n.lon > float(t.viewLon + 2.45))
        continue;
      if (listed.size() < 100)
        listed.push_back({n, normalPixel(t.viewLat, t.viewLon, n.lat, n.lon)});
    }
    for (const auto& [n, p] : listed) {
      if (p.x < 40 || p.x > 600 || p.y < 40 || p.y > 440) continue;
      bool alone = true;
      for (const auto& [m, q] : listed)
        if (&m != &n && std::abs(q.x - p.x) <= 6 && std::abs(q.y - p.y) <= 6) alone = false;
      if (alone && !crossReferenced(nationalDataDir() / kVictor.xrf, n.ident).empty() &&
          !crossReferenced(nationalDataDir() / kJet.xrf, n.ident).empty()) {
        t.navaid = n;
        t.at = p;
        return t;
      }
    }
    ADD_FAILURE() << "no navaid with airways of both kinds near " << airport;
    return t;
  }

  // Every fix on the screen of every airway listed carries the line colour, or sits under one
  // of the labels; returns how many fixes were checked.
  int expectAirways(const Frame& f, const Target& t, const Kind& kind,
                    const std::vector<std::string>& names, const std::string& what) {
    const auto& airways = kind.line == kVictor.line ? victorAirways_ : jetAirways_;
    int onScreen = 0, exact = 0;
    for (const std::string& name : names) {
      const auto it = airways.find(name);
      if (it == airways.end()) continue;
      for (const Fix& fix : it->second) {
        const Pixel p = normalPixel(t.viewLat, t.viewLon, fix.lat, fix.lon);
        if (p.x < 0 || p.y < 0 || p.x >= 640 || p.y >= 480) continue;
        ++onScreen;
        const int colour = f.at(p.x, p.y);
        if (colour == kind.line) {
          ++exact;
          continue;
        }
        const bool underLabel =
            (colour == kind.label || colour == 0) &&
            countColour(f, p.x - 13, p.y - 10, p.x + 13, p.y + 10, kind.label) > 20;
        EXPECT_TRUE(underLabel) << what << ": " << name << " at " << fix.ident << " (" << p.x << ","
                                << p.y << ") has colour " << colour;
      }
    }
    EXPECT_GE(exact * 2, onScreen) << what << ": most fixes show the line itself";
    return onScreen;
  }

  static std::string move(Pixel p, int dx, int dy) {
    return "move " + std::to_string(p.x + dx) + " " + std::to_string(p.y + dy);
  }

  ScratchDir dir_;
  std::vector<Fix> navaids_;
  std::map<std::string, std::vector<Fix>> victorAirways_, jetAirways_;
};

TEST_F(NationalAirways, VictorAirwaysAtANavaidDrawnListedAndRedrawn) {
  int fixes = 0;
  for (const char* airport : {"KSTL", "KBOS", "KSLC"}) {
    SCOPED_TRACE(airport);
    const Target t = targetAt(airport);
    const std::vector<std::string> names =
        crossReferenced(nationalDataDir() / kVictor.xrf, t.navaid.ident);
    watchList();
    const ChartRun run =
        runChart({airport}, {move(t.at, 2, -2), "key Alt-V", "key Left", "key Right"});
    ASSERT_EQ(run.program.status, 0) << run.program.err;
    ASSERT_EQ(run.frames.size(), 5u);
    std::string listed;
    for (const std::string& n : names) listed += n + "\n";
    EXPECT_EQ(ScratchDir::read("seen.nav"), listed) << t.navaid.ident;
    EXPECT_EQ(countColour(run.frames.at(0), 0, 0, 639, 479, kVictor.line), 0)
        << "nothing in the victor colour before";
    fixes += expectAirways(run.frames.at(2), t, kVictor, names, t.navaid.ident);
    EXPECT_GT(countColour(run.frames.at(2), 0, 0, 639, 479, kVictor.label), 0)
        << "labels in their colour";
    EXPECT_EQ(run.frames.at(4), run.frames.at(2)) << "a redraw draws the listed airways again";
  }
  EXPECT_GT(fixes, 20);
}

TEST_F(NationalAirways, JetRoutesReachFromTwoPixelsAltXAndTheNavaidBox) {
  int fixes = 0;
  for (const char* airport : {"KMSP", "KATL", "KPHX"}) {
    SCOPED_TRACE(airport);
    const Target t = targetAt(airport);
    const std::vector<std::string> names =
        crossReferenced(nationalDataDir() / kJet.xrf, t.navaid.ident);
    watchList();
    const ChartRun run = runChart(
        {airport}, {move(t.at, -2, 2), "key Alt-J", "key Alt-X", move(t.at, 3, 0), "key Alt-V",
                    move(t.at, 0, -3), "key Alt-N", move(t.at, 0, 0), "key Alt-N", "key Enter"});
    ASSERT_EQ(run.program.status, 0) << run.program.err;
    ASSERT_EQ(run.frames.size(), 11u);
    std::string listed;
    for (const std::string& n : names) listed += n + "\n";
    EXPECT_EQ(ScratchDir::read("seen.nav"), listed) << "only the jet request wrote the list";
    const Frame& chart = run.frames.at(0);
    EXPECT_EQ(countColour(chart, 0, 0, 639, 479, kJet.line), 0)
        << "nothing in the jet colour before";
    fixes += expectAirways(run.frames.at(2), t, kJet, names, t.navaid.ident);
    EXPECT_EQ(run.frames.at(3), chart) << "Alt-X: the chart redrawn without airways";
    EXPECT_EQ(run.frames.at(5), chart) << "3 pixels off: no navaid for Alt-V";
    EXPECT_EQ(run.frames.at(7), chart) << "3 pixels off: no navaid for Alt-N";
    const Frame& box = run.frames.at(9);
    const int top = t.at.y <= 240 ? 250 : 10;
    EXPECT_EQ(box.at(180, top), 15) << "the box in the half away from the pointer";
    EXPECT_EQ(box.at(459, top + 79), 15);
    EXPECT_EQ(box.at(181, top + 1), 8);
    EXPECT_GT(countColour(box, 181, top + 1, 458, top + 78, 15), 300) << "its data";
    EXPECT_EQ(run.frames.at(10), chart) << "the box restores the chart pixel for pixel";
  }
  EXPECT_GT(fixes, 10);
}

}  // namespace
}  // namespace mapdeck::testing
