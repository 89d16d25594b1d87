#pragma once
// Small plans for the editor's tests, written with the work files' own formats: the origin
// KFIX and the destination KSAC, and waypoints given by ident and flag.
#include <string>
#include <vector>

namespace plan_fixture {

struct Point {
  std::string ident;  // 5 characters: an intersection; otherwise a navaid
  char flag = 'Y';
};

// "origdest.$$$" for KFIX to KSAC.
std::string endpointFile();
// "route$$$.$$$" with one line a point, in order.
std::string routeFile(const std::vector<Point>& points);
// n points: navaids N01, N02, ... (idents of 3 characters), every one needed.
std::vector<Point> navaids(int n);
// The idents that start the lines of a work file, in order.
std::vector<std::string> firstWords(const std::string& file);

}  // namespace plan_fixture
