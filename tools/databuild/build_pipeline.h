#pragma once
// The whole build: read the five sources (in parallel), derive the suite's data, write it.
#include <cstddef>
#include <string>

#include "tools/databuild/built_data.h"
#include "tools/databuild/output_files.h"
#include "tools/databuild/source_records.h"

namespace databuild {

struct SourcePaths {
  std::string apt, nav, fix, awy, cities;
};

struct SourceReport {
  std::size_t skippedLines[5] = {};  // apt, nav, fix, awy, cities
};

// False with error when a source cannot be read.
bool readSources(const SourcePaths& paths, Sources& sources, SourceReport& report, std::string& error);
BuiltData deriveData(const Sources& sources);
// Every file the suite reads; out.error is set when one cannot be represented.
OutputFiles writeData(const BuiltData& data);

}  // namespace databuild
