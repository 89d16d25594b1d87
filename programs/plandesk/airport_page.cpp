#include "plandesk/airport_page.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "aerodata/decode_tables.h"
#include "aerodata/dms.h"
#include "aerodata/frequency_file.h"
#include "aerodata/variation_text.h"
#include "common/text/strfmt.h"
#include "plandesk/airport_lookup.h"
#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/notice_box.h"
#include "plandesk/plan_form.h"
#include "plandesk/shell_output.h"
#include "plandesk/start_up.h"
#include "screen/console_ops.h"
#include "screen/screen_image.h"
#include "screen/window.h"

using screen::GotoRowCol, screen::ClearScreen, screen::ClearToEol, screen::ShowScreenImage,
    screen::ScreenBackup;

using common::strfmt;

namespace plandesk {

namespace {

// The right half's columns are the left half's plus this.
constexpr int kOriginHalf = 0;
constexpr int kDestinationHalf = 39;

constexpr int kShownRunways = 7;
constexpr int kFirstRunwayRow = 10;
constexpr int kFrequencyCols[] = {9, 17, 25, 33};
constexpr int kPromptRow = 25;

void put(int row, int col, const std::string& text) { writeAt(row, col, text, kDataAttr); }

void writeAirportHalf(const aerodata::LoadedAirport& loaded, int shift) {
  const aerodata::AirportRecord& a = loaded.airport;
  put(3, 10 + shift, strfmt("%-4.4s", a.ident.c_str()));
  put(3, 22 + shift, strfmt("%6.2f", double(a.ctaf)));
  put(3, 36 + shift, aerodata::towerText(a.services));
  put(4, 9 + shift, strfmt("%-30.30s", a.name.c_str()));
  put(5, 9 + shift, strfmt("%-22.22s", a.city.c_str()));
  put(5, 36 + shift, strfmt("%-2.2s", stateCode(a).c_str()));
  put(6, 16 + shift, aerodata::latitudeDms(a.latitude));
  put(6, 28 + shift, aerodata::longitudeDms(a.longitude));
  put(7, 8 + shift, strfmt("%-3.3s", a.fss.c_str()));
  put(7, 24 + shift, strfmt("%-16.16s", aerodata::sectionalText(a.sectionalIndex)));
  put(8, 11 + shift, strfmt("%3s", aerodata::variationText(a.magVar).c_str()));
  put(8, 27 + shift, strfmt("%5d", a.elevation));
  const int runways = std::min(loaded.runways.count, kShownRunways);
  for (int i = 0; i < runways; ++i) {
    const aerodata::RunwayRecord& r = loaded.runways.entries[static_cast<size_t>(i)];
    put(kFirstRunwayRow + i, 3 + shift,
        strfmt("%-7.7s %5dx%03d %-12.12s %-6.6s", r.runwayIdent.c_str(), r.length, r.width,
               r.surface.c_str(), r.lights.c_str()));
  }
}

// One row of frequencies from its first slot on; a slot holding 0 keeps the image's cells.
void writeFrequencyRow(int row, const float* values, size_t count, int shift) {
  for (size_t i = 0; i < count; ++i)
    if (values[i] != 0) put(row, kFrequencyCols[i] + shift, strfmt("%7.2f", double(values[i])));
}

// A named approach facility takes the row when the row's first slot is empty.
void writeNamedApproach(int row, const std::string& name, float frequency, float firstSlot,
                        int shift) {
  if (frequency != 0 && firstSlot == 0)
    put(row, 9 + shift, strfmt("%-18.18s %6.2f", name.c_str(), double(frequency)));
}

std::optional<aerodata::Fatal> writeFrequencyHalf(const std::string& ident, int shift) {
  aerodata::FrequencyRecord f;
  aerodata::Lookup result = aerodata::findFrequencies(ident, f);
  if (!result.found) return result.fatal;
  writeFrequencyRow(18, f.tower.data(), 4, shift);
  writeFrequencyRow(19, f.ground.data(), 4, shift);
  writeFrequencyRow(20, f.atis.data(), 2, shift);
  writeFrequencyRow(21, f.clearance.data(), 2, shift);
  writeFrequencyRow(22, f.apchDep.data(), 4, shift);
  writeFrequencyRow(23, f.apchDep.data() + 4, 4, shift);
  writeNamedApproach(22, f.primaryApchName, f.primaryApchFreq, f.apchDep[0], shift);
  writeNamedApproach(23, f.secondaryApchName, f.secondaryApchFreq, f.apchDep[4], shift);
  return std::nullopt;
}

std::optional<aerodata::Fatal> writeHalf(const std::string& ident, int shift) {
  aerodata::Lookup result = findAirportRecord(ident);
  if (result.found) writeAirportHalf(currentAirport(), shift);
  return result.fatal;
}

// Both halves, airports then frequencies; the first look-up that fails stops the page.
std::optional<aerodata::Fatal> writePage(const PlanForm& plan) {
  for (const auto& write : {writeHalf, writeFrequencyHalf}) {
    if (auto fatal = write(plan.origin, kOriginHalf)) return fatal;
    if (auto fatal = write(plan.destination, kDestinationHalf)) return fatal;
  }
  return std::nullopt;
}

void clearPromptRow() {
  GotoRowCol(kPromptRow, 1);
  ClearToEol();
}

}  // namespace

void airportDataPage() {
  const PlanForm plan = readPlanForm();
  for (const int field : {kOrigin, kDestination}) {
    const aerodata::Lookup known =
        aerodata::airportExists(field == kOrigin ? plan.origin : plan.destination);
    if (known.fatal) return sayDatabaseFault(*known.fatal);
    if (!known.found) {
      markBadIdent(field);
      focusField(field);
      return;
    }
  }

  // The whole screen, not only rows 1-24: row 25 comes back as it was, attributes and all.
  ScreenBackup backup;
  ClearScreen();
  ShowScreenImage(airportPageImage());
  const std::optional<aerodata::Fatal> failure = writePage(plan);
  if (!failure) {
    writeAt(kPromptRow, 22, "Hit Any Key to Return to Main Screen", kTypedAttr);
    waitAnyKey();
    clearPromptRow();
  }
  backup.restore();  // a fault is told over the form
  if (failure) return sayDatabaseFault(*failure);
  homeField();
}

}  // namespace plandesk
