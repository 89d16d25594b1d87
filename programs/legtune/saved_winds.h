#pragma once
// The winds of the list as they are saved: every row read as ident, type, latitude,
// longitude, direction and velocity. A row without all six (no wind, or a direction
// without a velocity) keeps the direction in effect with velocity -1: a wind stays in
// effect for the following points until another is entered.
#include <string>
#include <vector>

#include "common/plan/work_files.h"

namespace legtune {

inline constexpr int kMaxWindDir = 360;
inline constexpr int kMaxWindVel = 200;

struct RowWinds {
  std::vector<common::WindEntry> winds;  // one a row, up to the first invalid one
  int invalidRow = -1;                   // the first row whose wind is out of range, or -1
};

RowWinds windsOfRows(const std::vector<std::string>& rows);

// The first blank-separated word of a row: its ident.
std::string rowIdent(const std::string& row);

}  // namespace legtune
