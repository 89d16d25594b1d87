/*
 * Keeps the list of shown airways in a file between drawings. Writing puts one name on a line, and
 * reading splits at whitespace, so a name containing a space would come back as two.
 */
#include "mapdeck/core/shown_airways.h"

#include <string>

#include "common/text/file_io.h"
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
  // A file that does not open gives an empty list, the same result as an empty file.
  const aerodata::FileSource file(common::kShownAirwaysFile);
  if (!file.isOpen()) return {};
  return readShownAirways(file);
}

bool writeShownAirways(const std::vector<std::string>& names) {
  std::string text;
  // An empty list writes an empty file, which clears what was shown.
  for (const std::string& name : names) text += name + '\n';
  return static_cast<bool>(common::writeWholeFile(common::kShownAirwaysFile, text));
}

}  // namespace mapdeck
