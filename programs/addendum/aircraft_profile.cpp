#include "addendum/aircraft_profile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "addendum/fpl_message_layout.h"
#include "common/text/input_file.h"
#include "common/text/name_value_lines.h"

namespace addendum {

namespace {

using profile_layout::Key;
namespace fpl = fpl_layout;

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool isLetterOrDigit(char c) { return isLetter(c) || isDigit(c); }
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Shown in a message: printable ASCII only, at most 40 characters.
std::string shown(std::string_view s) {
  std::string out;
  for (char c : s.substr(0, 40)) out += (c >= 32 && c < 127) ? c : '?';
  if (s.size() > 40) out += "...";
  return out;
}

// A code list of item 10: each code a letter and, for some, a digit after it.
std::vector<std::string_view> codesOf(std::string_view value) {
  std::vector<std::string_view> codes;
  for (std::size_t at = 0; at < value.size();) {
    const std::size_t length = at + 1 < value.size() && isDigit(value[at + 1]) ? 2 : 1;
    codes.push_back(value.substr(at, length));
    at += length;
  }
  return codes;
}

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view code) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

std::string oneLetterFault(std::string_view value, std::string_view letters) {
  if (value.size() == 1 && letters.find(value[0]) != std::string_view::npos) return "";
  std::string list;
  for (char c : letters) (list += list.empty() ? "" : ", ") += c;
  return "is not one of " + list;
}

std::string personsFault(std::string_view value) {
  if (value.empty() || value.size() > 3 || !std::all_of(value.begin(), value.end(), isDigit) ||
      std::stoi(std::string(value)) < 1)
    return "is not a number of persons from 1 to " + std::to_string(fpl::kPersonsMax);
  return "";
}

std::string textFault(std::string_view value) {
  if (value.size() > profile_layout::kTextMax)
    return "is longer than " + std::to_string(profile_layout::kTextMax) + " characters";
  for (char c : value)
    if (!isLetterOrDigit(c) && c != ' ') return "holds other than letters, digits and blanks";
  return "";
}

std::string alternateFault(std::string_view value) {
  if (value.empty()) return "";
  if (value.size() < 3 || value.size() > 4 ||
      !std::all_of(value.begin(), value.end(), isLetterOrDigit))
    return "is not an airport ident of 3 or 4 letters and digits";
  return "";
}

// Blanks inside a text stand one apart.
std::string singleBlanks(std::string_view value) {
  std::string out;
  for (char c : value)
    if (!(blank(c) && (out.empty() || out.back() == ' '))) out += blank(c) ? ' ' : c;
  return out;
}

std::string faultOf(Key key, std::string_view value) {
  switch (key) {
    case Key::Identification:
      return value.empty() ? "" : identificationFault(value);
    case Key::FlightRules:
      return oneLetterFault(value, fpl::kFlightRules);
    case Key::FlightType:
      return oneLetterFault(value, fpl::kFlightTypes);
    case Key::Wake:
      return oneLetterFault(value, fpl::kWakeCategories);
    case Key::Equipment:
      return equipmentFault(value);
    case Key::Surveillance:
      return surveillanceFault(value);
    case Key::Persons:
      return personsFault(value);
    case Key::Colour:
    case Key::Remarks:
      return textFault(value);
    case Key::Alternate:
      return alternateFault(value);
  }
  return "";
}

void take(Key key, const std::string& value, AircraftProfile& p) {
  switch (key) {
    case Key::Identification:
      p.identification = value;
      break;
    case Key::FlightRules:
      p.flightRules = value[0];
      break;
    case Key::FlightType:
      p.flightType = value[0];
      break;
    case Key::Wake:
      p.wake = value[0];
      break;
    case Key::Equipment:
      p.equipment = value;
      break;
    case Key::Surveillance:
      p.surveillance = value;
      break;
    case Key::Persons:
      p.persons = std::stoi(value);
      break;
    case Key::Colour:
      p.colour = singleBlanks(value);
      break;
    case Key::Alternate:
      p.alternate = value;
      break;
    case Key::Remarks:
      p.remarks = singleBlanks(value);
      break;
  }
}

const profile_layout::Entry* entryNamed(std::string_view name) {
  for (const profile_layout::Entry& e : profile_layout::kEntries)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

std::string identificationFault(std::string_view value) {
  if (value.size() < 2 || value.size() > fpl::kIdentificationMax || !isLetter(value[0]) ||
      !std::all_of(value.begin(), value.end(), isLetterOrDigit))
    return "is not 2 to 7 letters and digits beginning with a letter";
  return "";
}

std::string equipmentFault(std::string_view value) {
  if (value == fpl::kNoEquipment) return "";
  if (value.empty()) return "names no equipment";
  std::vector<std::string_view> seen;
  for (std::string_view code : codesOf(value)) {
    if (code == fpl::kNoEquipment) return "holds N, which stands alone (no equipment)";
    if (code != fpl::kStandardEquipment && !listed(fpl::kEquipmentCodes, code))
      return "holds " + shown(code) + ", which is no equipment code of the AIM (TBL 5-1-4)";
    if (std::find(seen.begin(), seen.end(), code) != seen.end())
      return "names " + std::string(code) + " twice";
    seen.push_back(code);
  }
  return "";
}

std::string surveillanceFault(std::string_view value) {
  if (value == fpl::kNoSurveillance) return "";
  if (value.empty()) return "names no surveillance equipment";
  if (value.size() > fpl::kSurveillanceMax)
    return "is longer than " + std::to_string(fpl::kSurveillanceMax) + " characters";
  std::vector<std::string_view> seen;
  int transponders = 0;
  for (std::string_view code : codesOf(value)) {
    if (code == fpl::kNoSurveillance) return "holds N, which stands alone (no equipment)";
    const bool transponder =
        code.size() == 1 && fpl::kTransponderCodes.find(code[0]) != std::string_view::npos;
    if (!transponder && !listed(fpl::kSurveillanceCodes, code))
      return "holds " + shown(code) + ", which is no surveillance code of the AIM (TBL 5-1-5)";
    if (std::find(seen.begin(), seen.end(), code) != seen.end())
      return "names " + std::string(code) + " twice";
    if (transponder && ++transponders > 1) return "names more than one transponder";
    seen.push_back(code);
  }
  return "";
}

std::string parseAircraftProfile(std::string_view text, AircraftProfile& out) {
  AircraftProfile profile;
  std::array<bool, profile_layout::kEntries.size()> given{};
  int lineNumber = 0;
  auto refuse = [&](const std::string& why) {
    return std::string(profile_layout::kFile) + " line " + std::to_string(lineNumber) + ": " + why;
  };
  common::NameValueLines lines(text);
  common::NameValueLine line;
  while (lines.next(line)) {
    lineNumber = line.number;
    if (!line.hasEquals) return refuse("\"" + shown(line.text) + "\" is not \"key = value\"");
    const std::string_view name = line.name;
    const std::string value = upper(line.value);
    const profile_layout::Entry* entry = entryNamed(name);
    if (entry == nullptr) return refuse("unknown key \"" + shown(name) + "\"");
    const auto index = static_cast<std::size_t>(entry - profile_layout::kEntries.data());
    if (given[index]) return refuse(std::string(name) + " is given twice");
    given[index] = true;
    const std::string fault = faultOf(entry->key, value);
    if (!fault.empty()) return refuse(std::string(name) + " \"" + shown(value) + "\" " + fault);
    take(entry->key, value, profile);
  }
  out = profile;
  return "";
}

std::string readAircraftProfile(AircraftProfile& out, const std::string& path) {
  std::string text;
  common::OpenFailure failure;
  if (common::readBoundedFile(path, profile_layout::kMaxBytes, text, failure))
    return parseAircraftProfile(text, out);
  if (failure.notRegular) return common::notRegularFile(path);
  if (failure.tooLarge) return common::fileTooLarge(path, profile_layout::kMaxBytes);
  if (failure.error == ENOENT) {
    out = AircraftProfile{};
    return "";
  }
  return path + ": " + std::strerror(failure.error);
}

}  // namespace addendum
