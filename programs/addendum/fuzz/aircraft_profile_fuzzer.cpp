// Feeds arbitrary bytes to the aircraft profile reader: a profile it takes gives a filed-plan
// message of one line whose items stay apart, its nine hyphens those that open or join the
// items, its brackets only at its ends.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "addendum/aircraft_profile.h"
#include "addendum/icao_plan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  addendum::AircraftProfile profile;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!addendum::parseAircraftProfile(text, profile).empty()) return 0;
  common::SupplementValues form;
  form.origin = "KSFO";
  form.destination = "KLAX";
  form.planText1 = "C172";
  form.planText2 = "N123AB";
  form.planText3 = "A_PILOT";
  form.planText4 = "415-555-1234";
  form.figures = {"06500", "120", "42", "G", "080", "0500", "10"};
  form.departureTime = "1430";
  form.routing = "SFO V25 RZS";
  const addendum::IcaoPlan plan = addendum::icaoPlan(form, profile, {true, 156, ""}, 0);
  if (!plan.complete()) std::abort();
  const std::string message = addendum::fplMessage(plan.items);
  if (std::count(message.begin(), message.end(), '-') != 9 ||
      std::count(message.begin(), message.end(), '(') != 1 || message.front() != '(' ||
      std::count(message.begin(), message.end(), ')') != 1 || message.back() != ')')
    std::abort();
  for (const char c : message)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) std::abort();
  return 0;
}
