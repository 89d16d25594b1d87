#include "tools/databuild/nasr_fields.h"

#include <filesystem>

#include "common/text/number_text.h"

namespace databuild {

bool readNasrFile(const std::string& dir, const char* file, CsvTable& table, std::string& error) {
  std::filesystem::path path = std::filesystem::path(dir) / file;
  std::error_code ec;
  // What is there instead of a file is named: a FIFO would block the reading forever.
  const std::filesystem::file_type type = std::filesystem::status(path, ec).type();
  if (type != std::filesystem::file_type::regular) {
    const char* kind =
        type == std::filesystem::file_type::fifo        ? "a FIFO"
        : type == std::filesystem::file_type::directory ? "a folder"
        : type == std::filesystem::file_type::socket    ? "a socket"
        : type == std::filesystem::file_type::block || type == std::filesystem::file_type::character
            ? "a device"
            : nullptr;
    error = kind ? path.string() + " is " + kind + ", not a file"
                 : std::string("no ") + file + " in " + dir;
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
