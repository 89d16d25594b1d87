#include "addendum/page_frame.h"

namespace addendum {

namespace {
constexpr int kInnerWidth[] = {65};
}  // namespace

std::string frameRule(char left, char right) {
  return common::box::rule(kInnerWidth, left, left, right) + "\r\n";
}

}  // namespace addendum
