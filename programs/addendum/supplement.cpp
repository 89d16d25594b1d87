#include "addendum/supplement.h"

#include <cstdio>
#include <string>

#include "addendum/aircraft_profile.h"
#include "addendum/airport_page.h"
#include "addendum/filed_plan.h"
#include "addendum/plan_form.h"
#include "aerodata/console/fatal_report.h"
#include "common/plan/supplement_file.h"
#include "platform/display/console.h"
#include "platform/display/display.h"
#include "platform/printer/control_codes.h"
#include "platform/printer/printer.h"
#include "screen/console_ops.h"
#include "screen/screen_image.h"

using screen::PrintCentred, screen::LoadScreenImage;

using aerodata::LoadedAirport;
using aerodata::Lookup;

namespace addendum {

namespace {

constexpr const char* kTitle = "SKYFARER FLIGHT PLAN SUPPLEMENT";
constexpr int kTitleWidth = 65;

// The shell is told the program's own reason, not where the pages before it went.
void failJob(std::string why) {
  while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
  platform::printer::failJob(why);
}

// Said on the screen as the program's other faults are, and to the shell as the job's.
void sayFault(const std::string& why) {
  platform::consolePrintf("%s\n", why.c_str());
  failJob(why);
}

void formFeed() { platform::printer::write({&platform::printer::kFormFeed, 1}); }

void endOnFatal(const Lookup& lookup) {
  if (!lookup.fatal) return;
  failJob(lookup.fatal->message);
  aerodata::endProgram(*lookup.fatal);
}

bool findAirport(const std::string& ident, LoadedAirport& airport) {
  const Lookup lookup = aerodata::findAirport(ident, airport);
  endOnFatal(lookup);
  return lookup.found;
}

void printAirportPage(const LoadedAirport& airport, const std::string& ident) {
  aerodata::FrequencyRecord frequencies;
  const Lookup lookup = aerodata::findFrequencies(ident, frequencies);
  endOnFatal(lookup);
  platform::printer::write(airportPage(airport, lookup.found ? &frequencies : nullptr));
}

}  // namespace

int printSupplement() {
  common::SupplementValues values;
  if (!common::readSupplementFile(values)) return 0;
  // The last plan's message goes first: a run that ends early leaves none to be filed as
  // this plan's.
  std::remove(kFiledPlanFile);
  // Checked before anything is printed: a profile refused prints nothing.
  AircraftProfile profile;
  const std::string refusal = readAircraftProfile(profile);
  if (!refusal.empty()) {
    sayFault(refusal);
    return 0;
  }

  LoadedAirport airport;
  if (!findAirport(values.origin, airport)) return 0;
  formFeed();
  PrintCentred(platform::printer::stream(), kTitle, kTitleWidth);
  printAirportPage(airport, values.origin);

  if (!findAirport(values.destination, airport)) return 0;
  printAirportPage(airport, values.destination);
  formFeed();

  if (!LoadScreenImage(kPlanFormImage)) {
    platform::consolePrintf("file %s not found \n", kPlanFormImage);
    failJob(std::string("file ") + kPlanFormImage + " not found");
    return 0;
  }
  // With no terminal the form goes into this program's own display memory, never shown,
  // from which it is printed all the same.
  const bool hidden = !platform::displayHasTerminal();
  if (hidden) platform::consoleUseDisplay(true);
  writeFormValues(values, airport.airport.city);
  platform::printer::printScreen();
  if (hidden) platform::consoleUseDisplay(false);  // what follows is said where it is seen
  const std::string unwritten = printFiledPlan(values, profile);
  if (!unwritten.empty()) sayFault(unwritten);
  return 0;
}

}  // namespace addendum
