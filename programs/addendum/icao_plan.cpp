#include "addendum/icao_plan.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "addendum/fpl_message_layout.h"
#include "common/navlog/leg_engine.h"
#include "common/plan/departure_time.h"
#include "common/text/strfmt.h"
#include "common/text/text_fields.h"

using common::planTextAsTyped;
using common::SupplementValues;

namespace addendum {

namespace {

namespace fpl = fpl_layout;

constexpr int kFourDigitMinutesMax = 99 * 60 + 59;

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Free text of item 18 or 19 from a form text: upper case, every character other than a
// letter or digit a blank (a hyphen or a bracket would end the item), one blank apart.
std::string freeText(const std::string& typed) {
  std::string out;
  for (char c : upper(typed)) {
    if (isLetterOrDigit(c))
      out += c;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string digitsOf(const std::string& typed) {
  std::string out;
  for (char c : typed)
    if (std::isdigit(static_cast<unsigned char>(c))) out += c;
  return out;
}

bool isTypeDesignator(const std::string& type) {
  return type.size() >= fpl::kTypeDesignatorMin && type.size() <= fpl::kTypeDesignatorMax &&
         isLetter(type[0]) && std::all_of(type.begin(), type.end(), isLetterOrDigit);
}

std::vector<std::string> routingWords(const std::string& routing) {
  std::vector<std::string> words;
  for (std::string_view word : common::splitTokens(routing))
    words.push_back(upper(std::string(word)));
  return words;
}

// The date of flight: the day of printing, or the next when the departure has passed on it.
std::string dateOfFlight(std::time_t now, int departureMinutes) {
  std::tm utc{};
  gmtime_r(&now, &utc);
  if (departureMinutes < utc.tm_hour * 60 + utc.tm_min) {
    const std::time_t tomorrow = now + 24 * 60 * 60;
    gmtime_r(&tomorrow, &utc);
  }
  return common::strfmt("%02d%02d%02d", utc.tm_year % 100, utc.tm_mon + 1, utc.tm_mday);
}

class Builder {
 public:
  Builder(const SupplementValues& form, const AircraftProfile& profile)
      : form_(form), profile_(profile) {}

  void identification() {
    if (!profile_.identification.empty()) {
      p_.items.identification = profile_.identification;
      return;
    }
    const std::string tail = upper(common::trimBothEnds(planTextAsTyped(form_.planText2)));
    if (tail.empty()) return gap("Tail No is empty");
    const std::string fault = identificationFault(tail);
    if (!fault.empty()) return gap("Tail No \"" + tail + "\" " + fault);
    p_.items.identification = tail;
  }

  void aircraft() {
    p_.items.flightRules = profile_.flightRules;
    p_.items.flightType = profile_.flightType;
    p_.items.wake = profile_.wake;
    p_.items.equipment = profile_.equipment;
    p_.items.surveillance = profile_.surveillance;
    const std::string typed = upper(common::trimBothEnds(planTextAsTyped(form_.planText1)));
    if (isTypeDesignator(typed)) {
      p_.items.aircraftType = typed;
      return;
    }
    const std::string text = freeText(typed);
    if (text.empty()) return gap("Aircraft is empty");
    p_.items.aircraftType = fpl::kNoIdent;
    other("TYP/", text);
  }

  // Item 13 or 16: an ICAO indicator, or ZZZZ with the ident in item 18.
  std::string aerodrome(const std::string& ident, std::string_view indicator) {
    if (isIcaoLocation(ident)) return ident;
    other(indicator, freeText(ident));
    return std::string(fpl::kNoIdent);
  }

  void departure(std::time_t now) {
    p_.items.departure = aerodrome(upper(form_.origin), "DEP/");
    const std::string typed = common::departureTimeAsTyped(form_.departureTime);
    const std::optional<common::DepartureTime> time = common::parseDepartureTime(typed);
    if (!time || !time->given) {
      return gap(common::trimBothEnds(typed).empty()
                     ? "Dep Time is empty"
                     : "Dep Time \"" + typed + "\" is no time of day");
    }
    p_.items.departureTime = fourDigitTime(time->minutes);
    other("DOF/", dateOfFlight(now, time->minutes));
  }

  void cruise() {
    int knots = 0;
    if (!common::parseIntField(form_.figures.airspeed, knots) || knots < 1 || knots > 9999)
      gap("TAS \"" + form_.figures.airspeed + "\" is no speed in knots");
    else
      p_.items.speed = cruisingSpeed(knots);
    const bool vfr = profile_.flightRules == 'V';
    int feet = 0;
    if (!vfr && (!common::parseIntField(form_.figures.altitude, feet) || feet < 0 || feet > 99900))
      gap("Alt \"" + form_.figures.altitude + "\" is no altitude in feet");
    else
      p_.items.level = cruisingLevel(vfr, feet);
    const std::vector<std::string> words = routingWords(form_.routing);
    for (const std::string& word : words)
      if (!std::all_of(word.begin(), word.end(), isLetterOrDigit))
        return gap("Via \"" + word + "\" is no navaid, intersection or airway");
    p_.items.route = routeText(words);
  }

  void destination(const LogTotal& log) {
    p_.items.destination = aerodrome(upper(form_.destination), "DEST/");
    // As the log shows it: to the nearest minute.
    const common::HoursMinutes shown = common::hoursMinutes(log.minutes);
    const int minutes = shown.hours * 60 + shown.minutes;
    if (!log.known)
      gap("the log has no total time: " + log.why);
    else if (minutes > kFourDigitMinutesMax)
      gap("the log's total time is above 99:59");
    else
      p_.items.totalEet = fourDigitTime(minutes);
    if (!profile_.alternate.empty()) p_.items.alternate = aerodrome(profile_.alternate, "ALTN/");
    if (!profile_.remarks.empty()) other("RMK/", profile_.remarks);
  }

  void supplementary() {
    float fuel = 0, flow = 0;
    const bool given = common::parseFloatField(form_.figures.fuelAmount, fuel) &&
                       common::parseFloatField(form_.figures.fuelRate, flow) && fuel > 0 &&
                       flow > 0;
    // Whole minutes cut, never more endurance than the fuel gives.
    const double minutes = given ? std::floor(double(fuel) / double(flow) * 60.0) : -1;
    if (!given)
      gap("Fuel and Fuel Flow give no endurance");
    else if (minutes > kFourDigitMinutesMax)
      gap("the endurance from Fuel and Fuel Flow is above 99:59");
    else
      p_.endurance = fourDigitTime(int(minutes));
    if (!p_.endurance.empty()) extra("E/", p_.endurance);
    extra("P/", std::to_string(profile_.persons));
    if (!profile_.colour.empty()) extra("A/", profile_.colour);
    const std::string pilot = freeText(planTextAsTyped(form_.planText3));
    const std::string phone = digitsOf(planTextAsTyped(form_.planText4));
    if (pilot.empty()) return gap("Pilot is empty");
    extra("C/", phone.empty() ? pilot : pilot + " " + phone);
  }

  IcaoPlan take() { return std::move(p_); }

 private:
  void gap(std::string why) { p_.gaps.push_back(std::move(why)); }
  void other(std::string_view indicator, std::string text) {
    p_.items.otherInformation.push_back({indicator, std::move(text)});
  }
  void extra(std::string_view indicator, std::string text) {
    p_.items.supplementary.push_back({indicator, std::move(text)});
  }

  const SupplementValues& form_;
  const AircraftProfile& profile_;
  IcaoPlan p_;
};

}  // namespace

bool isIcaoLocation(const std::string& ident) {
  return ident.size() == 4 && std::all_of(ident.begin(), ident.end(), isLetter);
}

IcaoPlan icaoPlan(const SupplementValues& form, const AircraftProfile& profile, const LogTotal& log,
                  std::time_t now) {
  Builder b(form, profile);
  b.identification();
  b.aircraft();
  b.departure(now);
  b.cruise();
  b.destination(log);
  b.supplementary();
  return b.take();
}

}  // namespace addendum
