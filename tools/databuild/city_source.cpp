// The city/state source: the airports table of an SQLite database (icao, faa, local, city,
// state as "US-CA", country_code, latitude, longitude), opened read-only.
#include <sqlite3.h>

#include "tools/databuild/source_parsers.h"

namespace databuild {

namespace {
std::string column(sqlite3_stmt* statement, int i) {
  const unsigned char* text = sqlite3_column_text(statement, i);
  if (text == nullptr) return {};
  int bytes = sqlite3_column_bytes(statement, i);
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<std::size_t>(bytes < 0 ? 0 : bytes));
}
}  // namespace

ParseResult readCitySource(const std::string& path, std::vector<CityRow>& out) {
  ParseResult result;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    std::string error = "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return {false, error, 0};
  }
  const char* sql =
      "SELECT icao, faa, local, city, state, country_code, latitude, longitude FROM airports";
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    std::string error = "cannot read " + path + ": " + sqlite3_errmsg(db);
    sqlite3_close(db);
    return {false, error, 0};
  }
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    if (sqlite3_column_type(statement, 6) == SQLITE_NULL ||
        sqlite3_column_type(statement, 7) == SQLITE_NULL) {
      ++result.skipped;
      continue;
    }
    double lat = sqlite3_column_double(statement, 6), lon = sqlite3_column_double(statement, 7);
    if (!validPosition(lat, lon)) {
      ++result.skipped;
      continue;
    }
    CityRow row;
    row.icao = column(statement, 0);
    row.faa = column(statement, 1);
    row.local = column(statement, 2);
    row.city = column(statement, 3);
    row.state = column(statement, 4);
    row.country = column(statement, 5);
    row.pos = {lat, lon};
    out.push_back(std::move(row));
  }
  if (step != SQLITE_DONE) {
    result = {false, "cannot read " + path + ": " + sqlite3_errmsg(db), result.skipped};
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  result.records = out.size() + result.skipped;
  return result;
}

}  // namespace databuild
