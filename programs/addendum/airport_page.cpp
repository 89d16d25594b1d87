#include "addendum/airport_page.h"

#include "addendum/page_frame.h"
#include "aerodata/decode_tables.h"
#include "aerodata/dms.h"
#include "aerodata/variation_text.h"
#include "common/text/strfmt.h"

using aerodata::AirportRecord;
using aerodata::RunwayRecord;
using common::strfmt;

namespace addendum {

namespace {

std::string identLines(const AirportRecord& a) {
  std::string text = strfmt("%c ID: %-4.4s  NAME: %-48.48s%c\r\n", kVertical, a.ident.c_str(),
                            a.name.c_str(), kVertical);
  const std::string place = strfmt("%-.26s, %s  CTAF: %7.2f", a.city.c_str(),
                                   aerodata::stateText(a.stateIndex), double(a.ctaf));
  const std::string tower = strfmt("  TOWER %s", aerodata::towerText(a.services));
  text += strfmt("%c %-45.45s %-18.18s%c\r\n", kVertical, place.c_str(), tower.c_str(), kVertical);
  text += strfmt("%c FSS: %-3.3s    SECTIONAL: %-16.16s  MAGVAR: %3s            %c\r\n", kVertical,
                 a.fss.c_str(), aerodata::sectionalText(a.sectionalIndex),
                 aerodata::variationText(a.magVar).c_str(), kVertical);
  return text;
}

std::string positionLine(const AirportRecord& a) {
  return strfmt("%c COORDINATES: %s N   %s W ", kVertical,
                aerodata::latitudeDms(a.latitude).c_str(),
                aerodata::longitudeDms(a.longitude, true).c_str()) +
         strfmt("   ELEVATION: %5d       %c\r\n", int(a.elevation), kVertical);
}

// A repair value of 0 shows no word and keeps its own width.
std::string repairLine(const AirportRecord& a) {
  std::string text = strfmt("%c REPAIR FACILTIES: ", kVertical);
  text += (a.usage >> 5) == 0 ? std::string(" AIRFRAME      ")
                              : strfmt(" AIRFRAME %-5.5s ", aerodata::airframeRepairText(a.usage));
  text += (a.services & 7) == 0 ? std::string(" ENGINE      ")
                                : strfmt("ENGINE %-5.5s", aerodata::engineRepairText(a.services));
  return text + strfmt("                  %c\r\n", kVertical);
}

std::string facilityLines(const AirportRecord& a) {
  std::string text =
      strfmt("%c OWNERSHIP: %-9.9s  USE: %-36.36s %c\r\n", kVertical,
             aerodata::ownershipText(a.usage), aerodata::useText(a.usage), kVertical);
  text += repairLine(a);
  const std::string fuel =
      strfmt("%c FUEL: ", kVertical) + aerodata::fuelsText(a.services, a.jetFuels);
  text += strfmt("%-65.65s %c\r\n", fuel.c_str(), kVertical);
  return text;
}

std::string runwayLine(const RunwayRecord& r) {
  return strfmt("%c %-7.7s    %5dx%3d %-12.12s %-6.6s %-11.11s %-11.11s%c\r\n", kVertical,
                r.runwayIdent.c_str(), int(r.length), int(r.width), r.surface.c_str(),
                r.lights.c_str(), r.nearNavaid.c_str(), r.farNavaid.c_str(), kVertical);
}

std::string runwaySection(const aerodata::RunwayList& runways) {
  std::string text = frameRule(kLeftTee, kRightTee);
  text += strfmt("%c                       RUNWAY INFORMATION                        %c\r\n",
                 kVertical, kVertical);
  text += frameRule(kLeftTee, kRightTee);
  text += strfmt("%c RUNWAYS   LENGTHxWID   SURFACE    LIGHTS ", kVertical) +
          strfmt("NEAR NAVAID FAR NAVAID %c\r\n", kVertical);
  for (int i = 0; i < runways.count && i < aerodata::RunwayList::kCapacity; ++i)
    text += runwayLine(runways.entries[size_t(i)]);
  return text;
}

}  // namespace

std::string airportPage(const aerodata::LoadedAirport& airport,
                        const aerodata::FrequencyRecord* frequencies) {
  const AirportRecord& a = airport.airport;
  std::string text = "\r\n";
  text += frameRule(kTopLeft, kTopRight);
  text += identLines(a);
  text += positionLine(a);
  text += facilityLines(a);
  text += runwaySection(airport.runways);
  if (frequencies != nullptr) text += frequencySection(*frequencies);
  text += frameRule(kBottomLeft, kBottomRight);
  return text;
}

}  // namespace addendum
