#include "tools/databuild/nasr_frequency_use.h"

namespace databuild {

namespace {

// The row and mark of one word of FREQ_USE ("APCH/P", "CD", "LCL/S").
FrequencyUse roleOfWord(std::string_view token) {
  const std::size_t slash = token.find('/');
  const std::string_view word = token.substr(0, slash);
  const std::string_view mark = slash == std::string_view::npos ? "" : token.substr(slash + 1);
  FrequencyUse use;
  if (word == "ATIS" || word == "D-ATIS")
    use.row = 50;
  else if (word == "CTAF" || word == "UNICOM")
    use.row = 51;
  else if (word == "CD")
    use.row = 52;
  else if (word == "GND")
    use.row = 53;
  else if (word == "LCL")
    use.row = 54;
  else if (word == "APCH")
    use.row = 55;
  else if (word == "DEP" || word == "DE")  // "APCH/P DE/P" is written for DEP/P
    use.row = 56;
  use.primary = use.row == 51 ? word == "CTAF" : mark == "P";
  use.secondary = use.row != 51 && mark == "S";
  return use;
}

// The centre a remark names: "... PRVDD BY KANSAS CITY ARTCC (ZKC) ..." -> "KANSAS CITY ARTCC".
std::string centreOf(std::string_view remark) {
  const std::size_t by = remark.find(" BY ");
  if (by == std::string_view::npos) return "";
  const std::size_t from = by + 4;
  const std::size_t artcc = remark.find("ARTCC", from);
  if (artcc == std::string_view::npos) return "";
  return std::string(remark.substr(from, artcc + 5 - from));
}

}  // namespace

FrequencyUse frequencyUseOf(std::string_view facilityType, std::string_view use,
                            std::string_view remark) {
  if (facilityType == "RCAG") {
    FrequencyUse rcag;
    if (remark.substr(0, 8) != "APCH/DEP") return rcag;
    rcag.row = 55;
    rcag.secondary = remark.find(" WHEN ") != std::string_view::npos;
    rcag.primary = !rcag.secondary;
    rcag.facilityName = centreOf(remark);
    return rcag;
  }
  // The first word that names a role, except that an approach beats a departure named before.
  FrequencyUse found;
  std::size_t from = 0;
  while (from < use.size()) {
    std::size_t end = use.find(' ', from);
    if (end == std::string_view::npos) end = use.size();
    const FrequencyUse role = roleOfWord(use.substr(from, end - from));
    if (role.row != 0 && (found.row == 0 || (found.row == 56 && role.row == 55))) found = role;
    from = end + 1;
  }
  return found;
}

}  // namespace databuild
