#include "addendum/icao_page.h"

#include <string_view>
#include <vector>

#include "common/text/box_lines.h"
#include "common/text/strfmt.h"

using common::strfmt;
namespace box = common::box;

namespace addendum {

namespace {

constexpr std::size_t kInner = 76;  // between the frame's verticals
constexpr std::size_t kPageWidth = kInner + 2;
constexpr const char* kEnd = "\r\n";

std::string centred(const std::string& text) {
  return std::string((kPageWidth - text.size()) / 2, ' ') + text + kEnd;
}

std::string rule(char left, char right) {
  const int widths[] = {int(kInner)};
  return box::rule(widths, left, left, right) + kEnd;
}

std::string framed(const std::string& inner) {
  std::string text = inner.substr(0, kInner);
  text.resize(kInner, ' ');
  return box::kVertical + text + box::kVertical + kEnd;
}

// Text broken at blanks into pieces of at most width characters (a longer word alone).
std::vector<std::string> brokenAtBlanks(std::string_view text, std::size_t width) {
  std::vector<std::string> pieces;
  std::string piece;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    if (!piece.empty() && piece.size() + 1 + word.size() > width) {
      pieces.push_back(piece);
      piece.clear();
    }
    (piece.empty() ? piece : piece += ' ') += word;
  }
  if (!piece.empty() || pieces.empty()) pieces.push_back(piece);
  return pieces;
}

// A labelled text over as many framed lines as it needs, the later ones under its start.
std::string labelled(const std::string& label, const std::string& text) {
  const std::string indent(label.size(), ' ');
  std::string lines;
  bool first = true;
  for (const std::string& piece : brokenAtBlanks(text, kInner - label.size())) {
    lines += framed((first ? label : indent) + piece);
    first = false;
  }
  return lines;
}

std::string supplementaryOf(const IcaoPlan& plan, std::string_view name) {
  for (const Indicator& i : plan.items.supplementary)
    if (i.name == name) return std::string(name) + i.text;
  return std::string(name);
}

std::string itemLines(const IcaoPlan& plan) {
  const FlightPlanItems& p = plan.items;
  const std::string separator = rule(box::kLeftTee, box::kRightTee);
  std::string text = rule(box::kTopLeft, box::kTopRight);
  text += framed(strfmt(" 7 AIRCRAFT IDENTIFICATION  %-9s 8 FLIGHT RULES  %c   TYPE OF FLIGHT  %c",
                        p.identification.c_str(), p.flightRules, p.flightType));
  text += separator;
  text += framed(strfmt(" 9 NUMBER      TYPE OF AIRCRAFT  %-6s   WAKE TURBULENCE CAT.  %c",
                        p.aircraftType.c_str(), p.wake));
  text += framed(
      strfmt(" 10 EQUIPMENT  %-30s SURVEILLANCE  %s", p.equipment.c_str(), p.surveillance.c_str()));
  text += separator;
  text += framed(strfmt(" 13 DEPARTURE AERODROME  %-6s   TIME  %s", p.departure.c_str(),
                        p.departureTime.c_str()));
  text += separator;
  text += framed(strfmt(" 15 CRUISING SPEED  %-7s   LEVEL  %s", p.speed.c_str(), p.level.c_str()));
  text += labelled("    ROUTE  ", p.route);
  text += separator;
  text += framed(strfmt(" 16 DESTINATION AERODROME  %-6s   TOTAL EET  %-6s   ALTN AERODROME  %s",
                        p.destination.c_str(), p.totalEet.c_str(), p.alternate.c_str()));
  text += separator;
  text += labelled(" 18 OTHER INFORMATION  ", otherInformationText(p.otherInformation));
  text += separator;
  text += framed(" SUPPLEMENTARY INFORMATION (NOT TO BE TRANSMITTED IN FPL MESSAGES)");
  text += framed(strfmt(" 19 ENDURANCE  %-10s   PERSONS ON BOARD  %s",
                        supplementaryOf(plan, "E/").c_str(), supplementaryOf(plan, "P/").c_str()));
  text += labelled("    AIRCRAFT COLOUR AND MARKINGS  ", supplementaryOf(plan, "A/"));
  text += labelled("    PILOT-IN-COMMAND  ", supplementaryOf(plan, "C/"));
  return text + rule(box::kBottomLeft, box::kBottomRight);
}

}  // namespace

std::string icaoPage(const IcaoPlan& plan, const std::string& messageNote) {
  std::string text = "\f";
  text += centred(kIcaoTitle);
  text += centred(kIcaoFormName);
  text += kEnd;
  text += itemLines(plan);
  text += kEnd;
  if (plan.complete()) {
    text += "FILED-PLAN MESSAGE. " + messageNote + kEnd;
    for (const std::string& piece : brokenAtBlanks(fplMessage(plan.items), kPageWidth))
      text += piece + kEnd;
  } else {
    text += "NO FILED-PLAN MESSAGE. " + messageNote + kEnd;
    for (const std::string& gap : plan.gaps)
      for (const std::string& piece : brokenAtBlanks("- " + gap, kPageWidth)) text += piece + kEnd;
  }
  return text;
}

}  // namespace addendum
