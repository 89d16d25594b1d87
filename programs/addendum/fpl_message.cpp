#include "addendum/fpl_message.h"

#include <algorithm>
#include <cctype>

#include "addendum/fpl_message_layout.h"
#include "common/text/strfmt.h"

using common::strfmt;

namespace addendum {

namespace {

template <std::size_t N>
std::size_t rank(const std::array<std::string_view, N>& order, std::string_view name) {
  return static_cast<std::size_t>(std::find(order.begin(), order.end(), name) - order.begin());
}

template <std::size_t N>
std::string inOrder(std::vector<Indicator> indicators,
                    const std::array<std::string_view, N>& order) {
  std::stable_sort(indicators.begin(), indicators.end(),
                   [&](const Indicator& a, const Indicator& b) {
                     return rank(order, a.name) < rank(order, b.name);
                   });
  std::string text;
  for (const Indicator& i : indicators) {
    if (!text.empty()) text += ' ';
    text.append(i.name).append(i.text);
  }
  return text;
}

}  // namespace

std::string otherInformationText(const std::vector<Indicator>& indicators) {
  const std::string text = inOrder(indicators, fpl_layout::kOtherInformationOrder);
  return text.empty() ? std::string(fpl_layout::kNoOtherInformation) : text;
}

std::string supplementaryText(const std::vector<Indicator>& indicators) {
  return inOrder(indicators, fpl_layout::kSupplementaryOrder);
}

bool isAirwayWord(std::string_view word) {
  if (word.size() < 2 || word.size() > 4 || (word[0] != 'V' && word[0] != 'J')) return false;
  return std::all_of(word.begin() + 1, word.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string routeText(const std::vector<std::string>& words) {
  if (words.empty()) return std::string(fpl_layout::kNoRoute);
  std::string route = words.front();
  for (std::size_t k = 1; k < words.size(); ++k) {
    if (!isAirwayWord(words[k - 1]) && !isAirwayWord(words[k]))
      route.append(" ").append(fpl_layout::kNoRoute);
    route.append(" ").append(words[k]);
  }
  return route;
}

std::string cruisingSpeed(int knots) { return strfmt("N%04d", knots); }

std::string cruisingLevel(bool vfr, int feet) {
  return vfr ? std::string(fpl_layout::kVfrLevel) : strfmt("A%03d", feet / 100);
}

std::string fourDigitTime(int minutes) { return strfmt("%02d%02d", minutes / 60, minutes % 60); }

std::string fplMessage(const FlightPlanItems& p) {
  std::string m(fpl_layout::kOpening);
  m += "-" + p.identification + "-" + p.flightRules + p.flightType;
  m += " -" + p.aircraftType + "/" + p.wake + "-" + p.equipment + "/" + p.surveillance;
  m += " -" + p.departure + p.departureTime;
  m += " -" + p.speed + p.level + " " + p.route;
  m += " -" + p.destination + p.totalEet;
  if (!p.alternate.empty()) m += " " + p.alternate;
  m += " -" + otherInformationText(p.otherInformation);
  const std::string supplementary = supplementaryText(p.supplementary);
  if (!supplementary.empty()) m += " -" + supplementary;
  return m.append(fpl_layout::kClosing);
}

}  // namespace addendum
