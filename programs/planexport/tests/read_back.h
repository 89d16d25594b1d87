#pragma once
// The route files as third-party readers read them back: gpsbabel's points of a GPX route,
// xmllint's verdict against a published schema of the fixtures, and the texts an XPath
// selects.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace read_back {

inline const std::string kFixtures = NAVSUITE_SOURCE_DIR "/programs/planexport/tests/fixtures/";

// A point as gpsbabel's unicsv gives it back.
struct ReadPoint {
  std::string name, notes;
  double latitude = 0, longitude = 0;
};

// The fields of one CSV line; a quoted field may hold commas and doubled quotes.
inline std::vector<std::string> csvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"')
      fields.back() += '"', ++i;
    else if (c == '"')
      quoted = !quoted;
    else if (c == ',' && !quoted)
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

inline std::vector<ReadPoint> gpsbabelRoute(const std::string& file) {
  const ProgramRun run =
      runCommand("gpsbabel", {"-r", "-i", "gpx", "-f", file, "-o", "unicsv", "-F", "-"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream lines(run.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line.substr(0, 32), "No,Latitude,Longitude,Name,Notes") << run.out;
  std::vector<ReadPoint> points;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> f = csvFields(line);
    if (f.size() < 4) continue;
    points.push_back({f[3], f.size() > 4 ? f[4] : "", std::stod(f[1]), std::stod(f[2])});
  }
  return points;
}

inline std::string schemaCheck(const std::string& file, const std::string& schema) {
  const ProgramRun run = runCommand("xmllint", {"--noout", "--schema", kFixtures + schema, file});
  return run.status == 0 ? "valid" : run.err;
}

// The texts an XPath over local names selects, one a line, as xmllint prints them.
inline std::vector<std::string> xpathTexts(const std::string& file, const std::string& path) {
  const ProgramRun run = runCommand("xmllint", {"--xpath", path, file});
  std::vector<std::string> texts;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) texts.push_back(line);
  return texts;
}

inline std::string local(const std::string& name) { return "*[local-name()='" + name + "']"; }

}  // namespace read_back
