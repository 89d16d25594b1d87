#pragma once
// Readable names for parameterised test cases, made from each case's own words.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// Letters and digits kept, every other run of characters one underscore (none at either
// end); "empty" when nothing is left.
inline std::string caseName(std::string_view words) {
  std::string name;
  bool gap = false;
  for (const char c : words) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap && !name.empty()) name += '_';
      name += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return name.empty() ? "empty" : name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P that names each case by the words that
// words(param) gives.
template <typename Words>
auto namedBy(Words words) {
  return [words](const auto& info) { return caseName(words(info.param)); };
}

// The name generator for INSTANTIATE_TEST_SUITE_P that names each case by what its PrintTo
// prints, so that the list of tests and a failure's "GetParam() = ..." say the same words.
inline constexpr auto namedAsPrinted = [](const auto& info) {
  return caseName(::testing::PrintToString(info.param));
};
