#pragma once
// Small apt.dat files for the search's tests, in the delivered record layout.
#include <cstdio>
#include <string>
#include <vector>

#include "aerodata/airport_file.h"
#include "aerodata/decode_tables.h"
#include "aerodata/record_encode.h"

inline aerodata::AirportRecord airportOf(const std::string& ident, const std::string& name,
                                         const std::string& city, const std::string& state) {
  aerodata::AirportRecord a;
  a.ident = ident;
  a.name = name;
  a.city = city;
  a.fss = "ABC";
  a.stateIndex = static_cast<std::uint8_t>(aerodata::stateIndexOf(state));
  return a;
}

inline std::string aptDat(const std::vector<aerodata::AirportRecord>& airports) {
  std::string bytes;
  for (const aerodata::AirportRecord& a : airports) bytes += aerodata::encodeAirport(a);
  return bytes;
}

// count airports "nnnn" named "PINE nnnn FIELD" in "PINEVILLE", plus two that never match.
inline std::vector<aerodata::AirportRecord> pineAirports(int count) {
  std::vector<aerodata::AirportRecord> out{airportOf("OAK", "OAKLAND INTL", "OAKLAND", "CA")};
  for (int i = 1; i <= count; ++i) {
    char ident[16], name[32];
    std::snprintf(ident, sizeof ident, "%04d", i);
    std::snprintf(name, sizeof name, "PINE %04d FIELD", i);
    out.push_back(airportOf(ident, name, "PINEVILLE", "KY"));
  }
  out.push_back(airportOf("ELM", "ELM GROVE", "ELMIRA", "NY"));
  return out;
}

// The listing line of pineAirports' airport i.
inline std::string pineLine(int i) {
  char name[32], line[96];
  std::snprintf(name, sizeof name, "PINE %04d FIELD", i);
  std::snprintf(line, sizeof line, "%04d %-42s PINEVILLE, KY\n", i, name);
  return line;
}
