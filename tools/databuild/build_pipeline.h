#pragma once
// The whole build: read the five sources, derive the suite's data, write it.
#include <cstddef>
#include <string>

#include "tools/databuild/built_data.h"
#include "tools/databuild/output_files.h"

namespace databuild {

struct SourcePaths {
  std::string apt, nav, fix, awy, cities;
};

struct SourceReport {
  std::size_t skippedLines[5] = {};  // apt, nav, fix, awy, cities
};

// Reads the sources and derives the data; false with error when a source cannot be read.
bool buildData(const SourcePaths& paths, BuiltData& data, SourceReport& report, std::string& error);
// Every file the suite reads; out.error is set when one cannot be represented.
OutputFiles writeData(const BuiltData& data);

}  // namespace databuild
