#pragma once
// The whole build: read the sources, derive the suite's data, write it.
#include <cstddef>
#include <string>
#include <vector>

#include "tools/databuild/build_checks.h"
#include "tools/databuild/built_data.h"
#include "tools/databuild/output_files.h"

namespace databuild {

struct SourcePaths {
  std::string apt, nav, fix, awy, cities;
  std::string wmm;  // the World Magnetic Model's coefficients (wmm_coefficients.h)
};

struct SourceReport {
  std::size_t skippedLines[5] = {};  // apt, nav, fix, awy, cities
  std::size_t skippedNasrRecords = 0;
  std::vector<FileTally> files;  // every source file read, for buildRefusal
};

// Reads the sources and derives the data, the magnetic variation on modelYear (a decimal
// year); false with error when a source cannot be read or the model is not valid then.
bool buildData(const SourcePaths& paths, double modelYear, BuiltData& data, SourceReport& report,
               std::string& error);
// The same from the FAA's NASR subscription (a folder or its zip, nasr_subscription.h) and the
// model's coefficients; the data cycle is the subscription's effective date.
bool buildNasrData(const std::string& subscription, const std::string& wmmPath, double modelYear,
                   BuiltData& data, SourceReport& report, std::string& error);
// Every file the suite reads, and the data cycle file when the data has a cycle; out.error
// is set when one cannot be represented.
OutputFiles writeData(const BuiltData& data);

}  // namespace databuild
