/*
 * Works out the airport box without drawing it: which airport is under the pointer, which half of
 * the screen is free, and the texts with their places.
 */
#include "mapdeck/core/airport_box_layout.h"

#include <cstdlib>

#include "aerodata/decode_tables.h"
#include "aerodata/dms.h"
#include "aerodata/variation_text.h"
#include "common/text/strfmt.h"

namespace mapdeck {

namespace {
using common::strfmt;

constexpr int kRunwayTop = 92, kLineStep = 13;
constexpr int kIdentX = 3, kLengthX = 90, kSurfaceX = 170;
}  // namespace

const OnScreenPoint* airportUnderPointer(const OnScreenAirports& list, int x, int y) {
  for (int i = 0; i < list.count; ++i) {
    const OnScreenPoint& a = list.entries[static_cast<std::size_t>(i)];
    // A square of 3 by 3 pixels around the pointer; where airports overlap, the earlier in the
    // list wins.
    if (std::abs(a.x - x) <= 1 && std::abs(a.y - y) <= 1) return &a;
  }
  return nullptr;
}

// Pointer row 240 puts the box at rows 250 to 450, row 241 at 10 to 210.
int airportBoxTop(int pointerY) { return pointerY <= 240 ? 250 : 10; }

std::vector<BoxText> airportBoxTexts(const aerodata::LoadedAirport& loaded) {
  const aerodata::AirportRecord& a = loaded.airport;
  // The precisions cut long fields: the ident after 4 characters, the name after 32, the city
  // after 26.
  std::vector<BoxText> texts = {
      {kIdentX, 1,
       strfmt("IDENT: %-.4s  CTAF: %6.2f", a.ident.c_str(), static_cast<double>(a.ctaf))},
      {kIdentX, 14, strfmt("%-32.32s", a.name.c_str())},
      {kIdentX, 27, strfmt("%-.26s, %s", a.city.c_str(), aerodata::stateText(a.stateIndex))},
      {kIdentX, 40,
       "LOC: " + aerodata::latitudeDms(a.latitude) + " " + aerodata::longitudeDms(a.longitude)},
      {kIdentX, 53,
       strfmt("ELE: %d MAGVAR: %s  TOWER: %s", a.elevation,
              aerodata::variationText(a.magVar).c_str(), aerodata::towerText(a.services))},
      {kIdentX, 66, std::string("SECTIONAL: ") + aerodata::sectionalText(a.sectionalIndex)},
      {kIdentX, 79, "RUNWAY"},
      {kLengthX, 79, "LENGTH"},
      {kSurfaceX, 79, "SURFACE-COND"},
  };
  for (int j = 0; j < loaded.runways.count; ++j) {
    const aerodata::RunwayRecord& r = loaded.runways.entries[static_cast<std::size_t>(j)];
    // Runway 0 is at 92 and a seventh one at 92 + 13 * 6 = 170, within the box's 200 rows.
    const int y = kRunwayTop + kLineStep * j;
    texts.push_back({kIdentX, y, strfmt("%-7.7s", r.runwayIdent.c_str())});
    texts.push_back({kLengthX, y, strfmt("%4dx%3d", r.length, r.width)});
    texts.push_back({kSurfaceX, y, strfmt("%-12.12s", r.surface.c_str())});
  }
  return texts;
}

}  // namespace mapdeck
