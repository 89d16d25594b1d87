// The word rules of airport and runway records: surface, lighting and ownership.
#include <initializer_list>
#include <string_view>

#include "tools/databuild/derive_airports.h"

namespace databuild {

// apt.dat's surface codes (1-5, 12-14); the others have no word on the airport page.
struct SurfaceWord {
  int code;
  const char* word;
};
constexpr SurfaceWord kSurfaceWords[] = {
    {1, "ASPHALT"}, {2, "CONCRETE"},     {3, "TURF"},   {4, "DIRT"},
    {5, "GRAVEL"},  {12, "DRY LAKEBED"}, {13, "WATER"}, {14, "SNOW/ICE"},
};

std::string surfaceWord(int code) {
  for (const SurfaceWord& s : kSurfaceWords)
    if (s.code == code) return s.word;
  return "";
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
