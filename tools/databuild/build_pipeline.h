#pragma once
// The whole build: read the sources, derive the suite's data, write it.
#include <cstddef>
#include <string>

#include "tools/databuild/built_data.h"
#include "tools/databuild/output_files.h"

namespace databuild {

struct SourcePaths {
  std::string apt, nav, fix, awy, cities;
  std::string wmm;  // the World Magnetic Model's coefficients (wmm_coefficients.h)
};

struct SourceReport {
  std::size_t skippedLines[5] = {};  // apt, nav, fix, awy, cities
};

// Reads the sources and derives the data, the airports' variation on modelYear (a decimal
// year); false with error when a source cannot be read or the model is not valid then.
bool buildData(const SourcePaths& paths, double modelYear, BuiltData& data, SourceReport& report,
               std::string& error);
// Every file the suite reads; out.error is set when one cannot be represented.
OutputFiles writeData(const BuiltData& data);

}  // namespace databuild
