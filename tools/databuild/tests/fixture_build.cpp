#include "tools/databuild/tests/fixture_build.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/support/run_program.h"

namespace {
// A build puts a new directory in outDir's place, so a process working in the old one stays
// there: a test working in outDir goes back in by its path after the build.
bool workingIn(const std::string& outDir) {
  std::error_code ec;
  return std::filesystem::equivalent(std::filesystem::current_path(), outDir, ec);
}
}  // namespace

std::string fixturePath(const std::string& name) {
  const char* source = std::getenv("NAVSUITE_SOURCE");
  return std::string(source ? source : NAVSUITE_SOURCE_DIR) + "/data/fixtures/" + name;
}

std::string makeSqliteFromSql(const std::string& sqlText, const std::string& dbPath) {
  std::remove(dbPath.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open(dbPath.c_str(), &db) != SQLITE_OK) {
    std::string error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    return "cannot create " + dbPath + ": " + error;
  }
  char* message = nullptr;
  std::string error;
  if (sqlite3_exec(db, sqlText.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
    error = std::string("cannot run the SQL: ") + (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
  return error;
}

std::vector<std::string> fixtureBuildArgs(const std::string& cities, const std::string& outDir) {
  return {"--apt",    fixturePath("apt.dat"),
          "--nav",    fixturePath("nav.dat"),
          "--fix",    fixturePath("fix.dat"),
          "--awy",    fixturePath("awy.dat"),
          "--cities", cities,
          "--wmm",    fixturePath("wmm-2025.json"),
          "--date",   kFixtureModelDate,
          "--out",    outDir};
}

std::vector<std::string> nasrFixtureBuildArgs(const std::string& outDir) {
  return {"--nasr", fixturePath("nasr"), outDir, "--wmm", fixturePath("wmm-2025.json"),
          "--date", kFixtureModelDate};
}

std::string buildFixtureData(const std::string& outDir) {
  std::ifstream in(fixturePath("airports.sql"));
  if (!in) return "cannot read " + fixturePath("airports.sql");
  std::string sql((std::istreambuf_iterator<char>(in)), {});
  std::string cities = outDir + ".cities.sqlite";
  if (std::string error = makeSqliteFromSql(sql, cities); !error.empty()) return error;
  const bool inside = workingIn(outDir);
  ProgramRun run = runProgram("databuild", fixtureBuildArgs(cities, outDir));
  if (run.status != 0)
    return "databuild ended with status " + std::to_string(run.status) + ": " + run.err;
  if (inside) std::filesystem::current_path(outDir);
  return "";
}

std::string buildNasrFixtureData(const std::string& outDir) {
  const bool inside = workingIn(outDir);
  ProgramRun run = runProgram("databuild", nasrFixtureBuildArgs(outDir));
  if (run.status != 0)
    return "databuild --nasr ended with status " + std::to_string(run.status) + ": " + run.err;
  if (inside) std::filesystem::current_path(outDir);
  return "";
}
