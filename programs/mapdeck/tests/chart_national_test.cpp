// The chart on the headless target over the national data: every airport and navaid whose symbol
// stands clear of the others is at the pixel the projection gives, in its colour, in views around
// several airports, moved with the keys, filtered, zoomed and reached with Ins. The points are read
// here from the location files with a scan of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mapdeck/tests/box_checks.h"
#include "mapdeck/tests/chart_frames.h"
#include "mapdeck/tests/frame_checks.h"
#include "tests/support/national_data.h"
#include "tests/support/scratch_dir.h"

namespace mapdeck::testing {
namespace {

namespace fs = std::filesystem;

// One row of a location file. Airports fill priv, blue and runway, navaids fill magVar; the fields
// a row does not have stay 0.
struct Place {
  std::string ident;
  float lat = 0, lon = 0;
  int priv = 0, blue = 0, runway = 0, magVar = 0;
};

// Fields are split at white space, so the line ends and a blank first line need no care. Reading
// stops at the first row that does not parse, and a file that cannot be opened gives an empty
// list.
std::vector<Place> readPlaces(const fs::path& path, bool airports) {
  std::ifstream in(path);
  std::vector<Place> places;
  Place p;
  while (airports
             ? static_cast<bool>(in >> p.ident >> p.lat >> p.lon >> p.priv >> p.blue >> p.runway)
             : static_cast<bool>(in >> p.ident >> p.lat >> p.lon >> p.magVar))
    places.push_back(p);
  return places;
}

// What one picture shows: the normal view at a reference, or the zoom view at its reference.
struct Shown {
  bool zoom = false;
  int viewLat = 0, viewLon = 0;                    // normal
  int xRef = 0, yRef = 0, latRef = 0, lonRef = 0;  // zoom
  int runwayFilter = 0;
  bool showPrivate = false;

  // Tells whether a point falls within the limits of the view. In the zoom view these are the
  // screen's edges turned into degrees at 400 pixels each; with latRef 38 at yRef 40 the top is
  // 38.1 and the bottom 36.9. The normal view's limits lie inside the screen: at 200 pixels to a
  // degree they are x 30-610 and y 20-470. They are narrowed to float because the points are
  // floats, so a point on a limit compares like with like.
  bool inside(const Place& p) const {
    double latMin, latMax, lonMin, lonMax;
    if (zoom) {
      latMax = yRef / 400.0 + latRef, latMin = latRef - (480 - yRef) / 400.0;
      lonMax = xRef / 400.0 + lonRef, lonMin = lonRef - (640 - xRef) / 400.0;
    } else {
      latMin = viewLat - 0.15, latMax = viewLat + 2.1, lonMin = viewLon - 0.45,
      lonMax = viewLon + 2.45;
    }
    return p.lat >= float(latMin) && p.lat <= float(latMax) && p.lon >= float(lonMin) &&
           p.lon <= float(lonMax);
  }
  // Private and public airports exclude each other: showPrivate selects one kind. A filter of 0
  // sets no minimum, 1 means 2000 feet and 2 means 3000.
  bool drawn(const Place& a) const {
    return inside(a) && (a.priv != 0) == showPrivate &&
           (runwayFilter == 0 || a.runway >= (runwayFilter + 1) * 1000);
  }
  Pixel pixel(const Place& p) const {
    return zoom ? zoomPixel(xRef, yRef, latRef, lonRef, p.lat, p.lon)
                : normalPixel(viewLat, viewLon, p.lat, p.lon);
  }
};

// Links the national files into a scratch directory, where mapdeck finds them by name, and keeps
// its own list of their points. A test describes the expected view in a Shown, and checkFrame
// compares a frame with all points of that view that can be judged on their own.
class NationalChart : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!requireNationalData({"apt.loc"})) return;
    for (const char* name :
         {"apt.idx", "apt.dat", "rwy.dat", "apt.ldx", "apt.loc", "nav.ldx", "nav.loc"})
      fs::create_symlink(nationalDataDir() / name, dir_.path() / name);
    airports_ = readPlaces(nationalDataDir() / "apt.loc", true);
    navaids_ = readPlaces(nationalDataDir() / "nav.loc", false);
  }

  // Checks every symbol that stands clear of the others and of the legend; returns how many.
  int checkFrame(const Frame& f, const Shown& s, const std::string& what) {
    // The pointers refer to elements of airports_ and navaids_, which must not change while a
    // frame is checked. The runway and private filters apply to airports only, so navaids are
    // selected by position alone.
    std::vector<std::pair<const Place*, Pixel>> drawnAirports, shownNavaids;
    for (const Place& a : airports_)
      if (s.drawn(a)) drawnAirports.push_back({&a, s.pixel(a)});
    for (const Place& n : navaids_)
      if (s.inside(n)) shownNavaids.push_back({&n, s.pixel(n)});
    auto near = [](Pixel a, Pixel b, int dx, int dy) {
      return std::abs(a.x - b.x) <= dx && std::abs(a.y - b.y) <= dy;
    };
    // Symbols whole on the screen, clear of the legend, the labels and each other.
    auto clear = [&](const Place* self, Pixel p) {
      // The first test keeps clear of the legend at the bottom centre, the second of the screen's
      // edges and the labels there.
      if (p.y >= 450 && std::abs(p.x - 320) < 90) return false;
      if (p.x < 25 || p.y < 25 || p.x > 614 || p.y > 458) return false;
      // Compares addresses, not idents, so another point with the same ident still counts as a
      // neighbour. The distances are larger for navaids, whose surroundings need more room: 48 by
      // 44 pixels against 40 by 26.
      for (const auto& [a, q] : drawnAirports)
        if (a != self && near(p, q, 40, 26)) return false;
      for (const auto& [n, q] : shownNavaids)
        if (n != self && near(p, q, 48, 44)) return false;
      return true;
    };
    int checked = 0;
    for (const auto& [a, p] : drawnAirports)
      if (clear(a, p)) {
        expectAirport(f, p, a->blue ? 9 : 15, what + " " + a->ident);
        ++checked;
      }
    for (const auto& [n, p] : shownNavaids)
      if (clear(n, p)) {
        expectNavaid(f, p, n->magVar, what + " " + n->ident);
        ++checked;
      }
    // Callers demand a minimum, since a frame in which no symbol stood clear would otherwise pass
    // without a single check.
    return checked;
  }

  ScratchDir dir_;
  std::vector<Place> airports_, navaids_;
};

// The view that mapdeck opens for an airport: rounded degrees less one, so 37.5 / 122.0 gives 37 /
// 121. The airport is then at least half and less than one and a half degrees above the reference,
// near the middle of the screen.
Shown startOf(float lat, float lon) {
  Shown s;
  s.viewLat = static_cast<int>(std::trunc(lat + 0.5 - 1));
  s.viewLon = static_cast<int>(std::trunc(lon + 0.5 - 1));
  return s;
}

TEST_F(NationalChart, ViewsAroundAirportsMovedAndFiltered) {
  int checked = 0;
  for (const char* ident : {"KDEN", "KSEA", "KMSY", "KJFK"}) {
    const auto it = std::find_if(airports_.begin(), airports_.end(),
                                 [&](const Place& p) { return p.ident == ident; });
    ASSERT_NE(it, airports_.end()) << ident;
    // The expected view s is carried along with the keys: Left adds a degree of longitude,
    // Shift-Down takes two of latitude, and PgUp goes one north and one east at once. The changes
    // add up, so each frame depends on all the keys before it.
    const ChartRun run =
        runChart({ident}, {"key Left", "key Shift-Down", "key Alt-R", "key Alt-R", "key PgUp"});
    ASSERT_EQ(run.program.status, 0) << run.program.err;
    ASSERT_EQ(run.frames.size(), 6u) << ident;
    Shown s = startOf(it->lat, it->lon);
    checked += checkFrame(run.frames.at(0), s, std::string(ident) + " start");
    ++s.viewLon;
    checked += checkFrame(run.frames.at(1), s, std::string(ident) + " Left");
    s.viewLat -= 2;
    checked += checkFrame(run.frames.at(2), s, std::string(ident) + " Shift-Down");
    // Frame 4 follows the second Alt-R, hence filter 2 and 3000 feet. The filter stays on for the
    // frame after PgUp.
    s.runwayFilter = 2;
    checked += checkFrame(run.frames.at(4), s, std::string(ident) + " runways >= 3000");
    ++s.viewLat, --s.viewLon;
    checked += checkFrame(run.frames.at(5), s, std::string(ident) + " PgUp");
  }
  EXPECT_GT(checked, 100) << "symbols checked";
}

TEST_F(NationalChart, PrivateAirportsZoomHelpAndIns) {
  // The frames in order: 1 private airports, 2 zoom, 3 back, 4 help box, 5 closed, then the ident
  // prompt and, last, the chart at KLAX.
  const ChartRun run =
      runChart({"KORD"}, {"key Alt-P", "click 333 222 right", "key Enter", "key F1", "key Enter",
                          "key Ins", "text KLAX", "key Enter"});
  ASSERT_EQ(run.program.status, 0) << run.program.err;
  const auto ord = std::find_if(airports_.begin(), airports_.end(),
                                [](const Place& p) { return p.ident == "KORD"; });
  ASSERT_NE(ord, airports_.end());
  Shown s = startOf(ord->lat, ord->lon);
  s.showPrivate = true;
  int checked = checkFrame(run.frames.at(1), s, "private");

  // The zoom at (333, 222), its reference computed as zoomAt does, in 32-bit reals.
  const float latC = static_cast<float>(s.viewLat - 222 / 200.0 + 2.2),
              lonC = static_cast<float>(s.viewLon - 333 / 200.0 + 2.6);
  // Copied from the normal view so that the choice of private airports carries over into the zoom.
  Shown z = s;
  z.zoom = true;
  z.latRef = static_cast<int>(std::trunc(latC + 0.5));
  z.lonRef = static_cast<int>(std::trunc(lonC + 0.5));
  z.xRef = static_cast<int>(std::trunc((double(lonC) - z.lonRef) * 400 + 320));
  z.yRef = static_cast<int>(std::trunc((double(latC) - z.latRef) * 400 + 240));
  checked += checkFrame(run.frames.at(2), z, "zoom");
  EXPECT_EQ(run.frames.at(3), run.frames.at(1)) << "back from the zoom";
  EXPECT_NE(run.frames.at(4), run.frames.at(1)) << "help box";
  EXPECT_EQ(run.frames.at(5), run.frames.at(1)) << "the help box's restore";
  EXPECT_GT(checked, 10) << "symbols checked";

  const auto lax = std::find_if(airports_.begin(), airports_.end(),
                                [](const Place& p) { return p.ident == "KLAX"; });
  ASSERT_NE(lax, airports_.end());
  // Private airports were switched on by Alt-P, yet the expected view shows public ones: going to
  // a public airport with Ins has to switch back, or KLAX itself would be hidden.
  Shown at = startOf(lax->lat, lax->lon);
  at.showPrivate = false;  // KLAX is public
  ASSERT_FALSE(run.frames.empty());
  EXPECT_GT(checkFrame(run.frames.rbegin()->second, at, "Ins KLAX"), 5);
  expectAirport(run.frames.rbegin()->second, at.pixel(*lax), lax->blue ? 9 : 15, "KLAX itself");
}

// Clicks on airports that stand clear of every other point of the on-screen list, hidden or
// not, open their boxes from the database's records, away from the pointer.
TEST_F(NationalChart, AirportBoxesAtClickedAirports) {
  int boxes = 0, upper = 0;
  for (const char* ident : {"KDEN", "KBOS", "KSAN", "KMSP"}) {
    const auto it = std::find_if(airports_.begin(), airports_.end(),
                                 [&](const Place& p) { return p.ident == ident; });
    ASSERT_NE(it, airports_.end()) << ident;
    const Shown s = startOf(it->lat, it->lon);
    std::vector<std::pair<std::string, Pixel>> inView, chosen;
    // Uses inside and not drawn, because a click also finds airports that the chart hides, and a
    // hidden neighbour could take the click.
    for (const Place& a : airports_)
      if (s.inside(a)) inView.push_back({a.ident, s.pixel(a)});
    // Every seventh clear airport, so that both halves of the screen and hidden ones come.
    int clearCount = 0;
    for (const auto& [id, p] : inView) {
      // Alone means that no airport with another ident is within 2 pixels in both directions, so
      // the click can only mean this one.
      const bool alone = std::none_of(inView.begin(), inView.end(), [&](const auto& o) {
        return o.first != id && std::abs(o.second.x - p.x) <= 2 && std::abs(o.second.y - p.y) <= 2;
      });
      // The counter moves only for airports that stand alone, which picks the 1st, 8th, 15th and
      // so on, up to six for each view.
      if (alone && clearCount++ % 7 == 0 && chosen.size() < 6) chosen.push_back({id, p});
    }
    std::vector<std::string> events;
    for (const auto& [id, p] : chosen) {
      events.push_back("click " + std::to_string(p.x) + " " + std::to_string(p.y) + " left");
      events.push_back("key Enter");
    }
    const ChartRun run = runChart({ident}, events);
    ASSERT_EQ(run.program.status, 0) << run.program.err;
    // Every chosen airport gives two frames after the first drawing: box i is frame 2i + 1 and the
    // chart restored from it frame 2i + 2.
    ASSERT_EQ(run.frames.size(), 2 * chosen.size() + 1) << ident;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
      // A click in the upper half opens the box at rows 250-450, one in the lower half at rows
      // 10-210, so the box never covers the clicked point.
      const int top = chosen[i].second.y <= 240 ? 250 : 10;
      expectAirportBox(run.frames.at(int(2 * i + 1)), run.frames.at(0), chosen[i].first, top);
      EXPECT_EQ(run.frames.at(int(2 * i + 2)), run.frames.at(0))
          << chosen[i].first << ": the chart restored";
      ++boxes;
      upper += top == 250;
    }
  }
  // These minimums make sure that enough boxes were opened, and that both positions of the box
  // were really tried.
  EXPECT_GE(boxes, 12);
  EXPECT_GE(upper, 3) << "boxes for airports in the upper half";
  EXPECT_GE(boxes - upper, 3) << "boxes for airports in the lower half";
}

}  // namespace
}  // namespace mapdeck::testing
