// The flat key table of the builds: the first value given a key stays, whatever the table
// grows through, and keys that share their bytes in part are told apart.
#include "tools/databuild/key_index.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

namespace databuild {
namespace {

TEST(KeyIndex, KeepsTheFirstValueOfEachKeyThroughEveryGrowth) {
  KeyIndex index;
  std::unordered_map<std::string, std::uint32_t> expected;
  for (std::uint32_t i = 0; i < 100000; ++i) {
    const std::string key = std::to_string(i * 7919 % 60000);  // every key twice or so
    const auto [it, added] = expected.emplace(key, i);
    EXPECT_EQ(index.insert(key, i), added ? KeyIndex::kNone : it->second) << key;
  }
  EXPECT_EQ(index.size(), expected.size());
  for (const auto& [key, value] : expected) ASSERT_EQ(index.find(key), value) << key;
  EXPECT_EQ(index.find("60000"), KeyIndex::kNone);
}

TEST(KeyIndex, TellsApartKeysThatShareTheirBytes) {
  KeyIndex index;
  index.reserve(4);
  const char* keys[] = {"", "A", "AB", "ABC", "B|A", "A|B", "SFO", "KSFO", "02187.*A"};
  for (std::uint32_t i = 0; i < std::size(keys); ++i)
    EXPECT_EQ(index.insert(keys[i], i), KeyIndex::kNone) << keys[i];
  for (std::uint32_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(index.find(keys[i]), i) << keys[i];
  EXPECT_EQ(index.find("ABCD"), KeyIndex::kNone);
  EXPECT_EQ(index.find("02187.*"), KeyIndex::kNone);
  EXPECT_EQ(KeyIndex().find("A"), KeyIndex::kNone);  // an empty table
}

}  // namespace
}  // namespace databuild
