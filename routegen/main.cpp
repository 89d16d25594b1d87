// routegen: expands the routing given as arguments into "route$$$.$$$".
//   routegen ITEM...     (navaids, intersections, airways such as V16 or J60)
#include <string>
#include <vector>

#include "routegen/route_builder.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return buildRoute(arguments);
}
