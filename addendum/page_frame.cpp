#include "addendum/page_frame.h"

namespace {
constexpr char kHorizontal = char(205);
constexpr int kInnerWidth = 65;
}  // namespace

std::string frameRule(char left, char right) {
  return left + std::string(kInnerWidth, kHorizontal) + right + "\r\n";
}
