#include "tools/databuild/tests/fixture_build.h"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "tests/support/run_program.h"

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

std::string buildFixtureData(const std::string& outDir) {
  std::ifstream in(fixturePath("airports.sql"));
  if (!in) return "cannot read " + fixturePath("airports.sql");
  std::string sql((std::istreambuf_iterator<char>(in)), {});
  std::string cities = outDir + ".cities.sqlite";
  if (std::string error = makeSqliteFromSql(sql, cities); !error.empty()) return error;
  ProgramRun run =
      runProgram("databuild", {"--apt", fixturePath("apt.dat"), "--nav", fixturePath("nav.dat"),
                               "--fix", fixturePath("fix.dat"), "--awy", fixturePath("awy.dat"),
                               "--cities", cities, "--wmm", fixturePath("wmm-2025.json"), "--date",
                               kFixtureModelDate, "--out", outDir});
  if (run.status != 0)
    return "databuild ended with status " + std::to_string(run.status) + ": " + run.err;
  return "";
}

std::string buildNasrFixtureData(const std::string& outDir) {
  ProgramRun run =
      runProgram("databuild", {"--nasr", fixturePath("nasr"), outDir, "--wmm",
                               fixturePath("wmm-2025.json"), "--date", kFixtureModelDate});
  if (run.status != 0)
    return "databuild --nasr ended with status " + std::to_string(run.status) + ": " + run.err;
  return "";
}
