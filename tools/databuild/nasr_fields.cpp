#include "tools/databuild/nasr_fields.h"

#include <filesystem>

#include "common/text/number_text.h"

namespace databuild {

bool readNasrFile(const std::string& dir, const char* file, CsvTable& table, std::string& error) {
  std::filesystem::path path = std::filesystem::path(dir) / file;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = std::string("no ") + file + " in " + dir;
    return false;
  }
  return table.read(path.string(), error);
}

std::string_view trimmedField(std::string_view field) {
  while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) field.remove_prefix(1);
  while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.remove_suffix(1);
  return field;
}

bool fieldNumber(std::string_view field, double& value) {
  return common::wholeReal(trimmedField(field), value);
}

bool fieldPosition(std::string_view lat, std::string_view lon, LatLon& out) {
  double a, b;
  if (!fieldNumber(lat, a) || !fieldNumber(lon, b) || !validPosition(a, b)) return false;
  out = {a, b};
  return true;
}

}  // namespace databuild
