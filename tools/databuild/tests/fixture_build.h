#pragma once
// Builds the hand-written fixture sources of data/fixtures with the databuild program, so
// tests can check the builder and the look-ups together without the national download.
#include <string>
#include <vector>

// A file of data/fixtures.
std::string fixturePath(const std::string& name);

// Creates a new SQLite database at dbPath from SQL text; "" when done, else the error.
std::string makeSqliteFromSql(const std::string& sqlText, const std::string& dbPath);

// The World Magnetic Model's date of the fixture build.
inline constexpr const char* kFixtureModelDate = "2026.0";

// databuild's arguments for the fixtures, with the city/state database at cities, into outDir.
std::vector<std::string> fixtureBuildArgs(const std::string& cities, const std::string& outDir);
// databuild's arguments for the subscription fixture into outDir.
std::vector<std::string> nasrFixtureBuildArgs(const std::string& outDir);

// Runs databuild on the fixtures into outDir (the city/state database is made from
// airports.sql at outDir + ".cities.sqlite"); "" when built, else what went wrong. The build
// replaces outDir's directory, so a test working in it is taken into the new one.
std::string buildFixtureData(const std::string& outDir);

// Runs databuild --nasr on the subscription fixture (data/fixtures/nasr) into outDir, with the
// same model date; "" when built, else what went wrong.
std::string buildNasrFixtureData(const std::string& outDir);
