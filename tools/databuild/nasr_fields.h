#pragma once
// Reading the subscription's files and values: a file of the CSV folder, and its fields as
// text and numbers (blank values read as none).
#include <string>
#include <string_view>

#include "tools/databuild/csv_table.h"
#include "tools/databuild/geo.h"

namespace databuild {

// Reads file (e.g. "APT_BASE.csv") of the CSV folder dir; false with "no FILE in DIR" when it
// is missing, "DIR/FILE is a FIFO, not a file" (or a folder, socket, device), or the reader's
// error.
bool readNasrFile(const std::string& dir, const char* file, CsvTable& table, std::string& error);

// A field without its leading and trailing blanks.
std::string_view trimmedField(std::string_view field);
// A field as a number; false when blank or not a number.
bool fieldNumber(std::string_view field, double& value);
// Two fields as a position (decimal degrees, east positive); false when either is blank or
// they are no position.
bool fieldPosition(std::string_view lat, std::string_view lon, LatLon& out);

}  // namespace databuild
