#include "aerodata/decode_tables.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace aerodata {
namespace {

constexpr const char* kStates[kStateCount] = {
    "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "IA", "ID", "IL",
    "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NE",
    "NC", "ND", "NH", "NJ", "NM", "NV", "NY", "OH", "OK", "OR", "PA", "RI", "SC",
    "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY", ""};

constexpr const char* kSectionals[kSectionalCount] = {"ALBUQUERQUE",     "ATLANTA",
                                                      "BILLINGS",        "BROWNSVILLE",
                                                      "CHARLOTTE",       "CHEYENNE",
                                                      "CHICAGO",         "CINCINNATI",
                                                      "DALLAS-FT WORTH", "DENVER",
                                                      "DETROIT",         "EL PASO",
                                                      "GREAT FALLS",     "GREEN BAY",
                                                      "HALIFAX",         "HOUSTON",
                                                      "JACKSONVILLE",    "KANSAS CITY",
                                                      "KLAMATH FALLS",   "LAKE HURON",
                                                      "LAS VEGAS",       "LOS ANGELES",
                                                      "MEMPHIS",         "MIAMI",
                                                      "MONTREAL",        "NEW ORLEANS",
                                                      "NEW YORK",        "OMAHA",
                                                      "PHOENIX",         "SALT LAKE CITY",
                                                      "SAN ANTONIO",     "SAN FRANCISCO",
                                                      "SEATTLE",         "ST LOUIS",
                                                      "TWIN CITIES",     "WASHINGTON",
                                                      "WICHITA",         ""};

constexpr const char* kFacilityWords[kFacilityWordCount] = {
    "     ", "MAJOR", "MINOR", "NONE ", "PUBLIC", "PRIVATE", "AIR FORCE", "NAVY", "ARMY"};

// Fuel words in bit order: services bits 4-7, then jetFuels bits 0-5.
constexpr const char* kServiceFuels[4] = {"80 ", "100 ", "100LL ", "115 "};
constexpr const char* kJetFuels[6] = {"JET-A ", "JET-A1 ", "JET-A1+ ",
                                      "JET-B ", "JET-B+ ", "CAR GAS"};

template <int N>
const char* entry(const char* const (&table)[N], int index) {
  return index >= 0 && index < N ? table[index] : "";
}

// Repair values 1-3 name a facility word; 0 and values without a word show nothing.
const char* repairText(int value) { return value >= 1 && value <= 3 ? kFacilityWords[value] : ""; }

}  // namespace

const char* stateText(int stateIndex) { return entry(kStates, stateIndex); }
int stateIndexOf(std::string_view code) {
  // Every pair of capital letters to its index in the table: a national build asks a million
  // times.
  static constexpr auto kByLetters = [] {
    std::array<std::uint8_t, 26 * 26> byLetters{};
    byLetters.fill(kNoState);
    for (int i = 0; i < kNoState; ++i)
      byLetters[static_cast<std::size_t>((kStates[i][0] - 'A') * 26 + kStates[i][1] - 'A')] =
          static_cast<std::uint8_t>(i);
    return byLetters;
  }();
  auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (code.size() != 2 || !capital(code[0]) || !capital(code[1])) return kNoState;
  return kByLetters[static_cast<std::size_t>((code[0] - 'A') * 26 + code[1] - 'A')];
}

const char* sectionalText(int sectionalIndex) { return entry(kSectionals, sectionalIndex); }
const char* facilityWord(int index) { return entry(kFacilityWords, index); }

const char* ownershipText(std::uint8_t usage) {
  int v = usage & 7;
  return v <= 4 ? kFacilityWords[v + 4] : "";
}

const char* useText(std::uint8_t usage) { return kFacilityWords[((usage >> 3) & 3) + 4]; }

const char* airframeRepairText(std::uint8_t usage) { return repairText((usage >> 5) & 7); }

const char* engineRepairText(std::uint8_t services) { return repairText(services & 7); }

const char* towerText(std::uint8_t services) { return (services & 0x08) ? "Y" : "N"; }

std::string fuelsText(std::uint8_t services, std::uint8_t jetFuels) {
  std::string text;
  for (int bit = 0; bit < 4; ++bit)
    if (services & (0x10 << bit)) text += kServiceFuels[bit];
  for (int bit = 0; bit < 6; ++bit)
    if (jetFuels & (1 << bit)) text += kJetFuels[bit];
  return text;
}

}  // namespace aerodata
