// The word rules of airport and runway records: surface, lighting and ownership.
#include <initializer_list>
#include <string_view>

#include "tools/databuild/derive_airports.h"

namespace databuild {

std::string surfaceWord(int code) {
  switch (code) {
    case 1:
      return "ASPHALT";
    case 2:
      return "CONCRETE";
    case 3:
      return "TURF";
    case 4:
      return "DIRT";
    case 5:
      return "GRAVEL";
    case 12:
      return "DRY LAKEBED";
    case 13:
      return "WATER";
    case 14:
      return "SNOW/ICE";
    default:
      return "";
  }
}

std::string lightsWord(int edgeLights) {
  switch (edgeLights) {
    case 1:
      return "LIRL";
    case 2:
      return "MIRL";
    case 3:
      return "HIRL";
    case 4:
      return "YES";
    default:
      return "NONE";
  }
}

namespace {

bool hasWord(std::string_view name, std::string_view word) {
  for (std::size_t at = name.find(word); at != std::string_view::npos;
       at = name.find(word, at + 1)) {
    auto isAlnum = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    bool startOk = at == 0 || !isAlnum(name[at - 1]);
    std::size_t end = at + word.size();
    bool endOk = end == name.size() || !isAlnum(name[end]);
    if (startOk && endOk) return true;
  }
  return false;
}

bool hasAnyWord(std::string_view name, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words)
    if (hasWord(name, w)) return true;
  return false;
}

}  // namespace

Ownership ownershipOf(const std::string& upperName, const std::string& ident) {
  if (hasWord(upperName, "PRIVATE")) return {1, 1, true};
  if (hasAnyWord(upperName, {"AFB", "ANGB", "AIR FORCE"})) return {2, 2, false};
  if (hasAnyWord(upperName, {"NAS", "NAAS", "NOLF", "NALF", "MCAS", "NAVAL", "MARINE CORPS"}))
    return {3, 3, false};
  if (hasAnyWord(upperName, {"AAF", "AHP", "ARMY"})) return {4, 1, true};
  bool digit = false;
  for (char c : ident) digit = digit || (c >= '0' && c <= '9');
  if (ident.size() == 4 && digit) return {1, 1, true};
  return {};
}

}  // namespace databuild
