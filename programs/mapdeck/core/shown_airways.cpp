#include "mapdeck/core/shown_airways.h"

#include <cstdio>

#include "mapdeck/core/chart_field_reader.h"
#include "mapdeck/core/chart_state.h"
#include "mapdeck/core/cross_reference.h"

namespace mapdeck {

std::vector<std::string> readShownAirways(const aerodata::ByteSource& file) {
  std::vector<std::string> names;
  ChartFieldReader in(file, 0);
  std::string name;
  while (names.size() < kShownAirwaysLimit && in.text(name, kAirwayNameLength))
    names.push_back(name);
  return names;
}

std::vector<std::string> readShownAirways() {
  const aerodata::FileSource file(common::kShownAirwaysFile);
  if (!file.isOpen()) return {};
  return readShownAirways(file);
}

bool writeShownAirways(const std::vector<std::string>& names) {
  std::FILE* out = std::fopen(common::kShownAirwaysFile, "w");
  if (!out) return false;
  bool written = true;
  for (const std::string& name : names)
    written = std::fprintf(out, "%s\n", name.c_str()) >= 0 && written;
  return std::fclose(out) == 0 && written;
}

}  // namespace mapdeck
