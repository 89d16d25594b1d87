#include "common/text/box_lines.h"

namespace common::box {

std::string rule(std::span<const int> widths, char left, char joint, char right) {
  std::string line(1, left);
  bool first = true;
  for (int width : widths) {
    if (!first) line += joint;
    line.append(static_cast<size_t>(width), kHorizontal);
    first = false;
  }
  line += right;
  return line;
}

}  // namespace common::box
