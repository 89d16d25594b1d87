#include "legtune/saved_winds.h"

#include <cstdio>

namespace legtune {

namespace {

constexpr int kRowItems = 6;

}  // namespace

std::string rowIdent(const std::string& row) {
  const size_t first = row.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return row.substr(first, row.find_first_of(" \t", first) - first);
}

RowWinds windsOfRows(const std::vector<std::string>& rows) {
  RowWinds result;
  int dir = 0, vel = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The words are no longer than the row; the numbers take at most 9 digits so that no
    // text can overflow them (a wind of 4 digits is out of range anyway).
    std::vector<char> ident(rows[i].size() + 1), type(rows[i].size() + 1);
    float latitude, longitude;
    int rowDir, rowVel;
    if (std::sscanf(rows[i].c_str(), "%s %s %f %f %9d %9d", ident.data(), type.data(), &latitude,
                    &longitude, &rowDir, &rowVel) == kRowItems) {
      dir = rowDir;
      vel = rowVel;
    } else {
      vel = -1;
    }
    if (dir < 0 || dir > kMaxWindDir || vel > kMaxWindVel) {
      result.invalidRow = static_cast<int>(i);
      return result;
    }
    result.winds.push_back({rowIdent(rows[i]), dir, vel});
  }
  return result;
}

}  // namespace legtune
