#include "tools/databuild/chain_airways.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace databuild {
namespace {

// Fixes laid out on a small map: A..D west to east on 37 N, S..U south to north on 121 W.
const std::map<std::string, LatLon> kMap = {
    {"AAAAA", {37.0, -122.0}}, {"BBB", {37.0, -121.5}},    {"CCCCC", {37.0, -121.0}},
    {"DDD", {37.0, -120.5}},   {"EEEEE", {37.5, -121.45}}, {"SSSSS", {36.0, -121.0}},
    {"TTT", {36.5, -121.0}},   {"UUUUU", {37.0, -121.0}},  {"LOOPA", {40.0, -100.0}},
    {"LOOPB", {40.0, -99.0}},  {"LOOPC", {41.0, -99.0}},   {"LOOPD", {41.0, -100.0}},
};

AirwayEdge edge(const std::string& a, const std::string& b) {
  return {{a, kMap.at(a), 'Y'}, {b, kMap.at(b), 'Y'}};
}

using Pieces = std::vector<std::vector<std::string>>;

Pieces identsOf(const std::vector<std::vector<AirwayFix>>& pieces) {
  Pieces out;
  for (const auto& p : pieces) {
    out.emplace_back();
    for (const AirwayFix& f : p) out.back().push_back(f.ident);
  }
  return out;
}

TEST(AirwayChain, OrdersSegmentsIntoPiecesAlongTheAirwaysDirection) {
  struct Case {
    const char* what;
    std::vector<AirwayEdge> edges;
    bool westToEast;
    Pieces want;
  } cases[] = {
      {"scrambled and reversed segments of one chain",
       {edge("CCCCC", "BBB"), edge("DDD", "CCCCC"), edge("BBB", "AAAAA")},
       true,
       {{"AAAAA", "BBB", "CCCCC", "DDD"}}},
      {"an odd number runs south to north",
       {edge("UUUUU", "TTT"), edge("TTT", "SSSSS")},
       false,
       {{"SSSSS", "TTT", "UUUUU"}}},
      {"a segment listed twice counts once",
       {edge("AAAAA", "BBB"), edge("BBB", "AAAAA")},
       true,
       {{"AAAAA", "BBB"}}},
      {"a gap: pieces in the order of their first fix, whatever the listing",
       {edge("DDD", "CCCCC"), edge("AAAAA", "BBB")},
       true,
       {{"AAAAA", "BBB"}, {"CCCCC", "DDD"}}},
      {"a fork: the run goes straight on, the branch becomes its own piece",
       {edge("BBB", "EEEEE"), edge("AAAAA", "BBB"), edge("BBB", "CCCCC")},
       true,
       {{"AAAAA", "BBB", "CCCCC"}, {"BBB", "EEEEE"}}},
      {"a closed loop starts and ends at its westernmost fix",
       {edge("LOOPA", "LOOPB"), edge("LOOPB", "LOOPC"), edge("LOOPC", "LOOPD"),
        edge("LOOPD", "LOOPA")},
       true,
       {{"LOOPA", "LOOPB", "LOOPC", "LOOPD", "LOOPA"}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(identsOf(chainPieces(c.edges, c.westToEast)), c.want) << c.what;
}

TEST(AirwayChain, EverySegmentIsUsedExactlyOnce) {
  // A ladder: two rails joined by rungs, every inner fix a fork.
  std::vector<AirwayEdge> edges;
  std::map<std::string, LatLon> at;
  auto fix = [](int rail, int k) {
    return std::string(1, static_cast<char>('A' + rail)) + "RG" + std::to_string(10 + k);
  };
  auto add = [&](const std::string& a, LatLon pa, const std::string& b, LatLon pb) {
    edges.push_back({{a, pa, 'Y'}, {b, pb, 'Y'}});
  };
  for (int k = 0; k < 6; ++k) {
    LatLon p0{40.0, -100.0 + k}, p1{41.0, -100.0 + k};
    add(fix(0, k), p0, fix(1, k), p1);
    if (k > 0) {
      add(fix(0, k - 1), {40.0, -101.0 + k}, fix(0, k), p0);
      add(fix(1, k - 1), {41.0, -101.0 + k}, fix(1, k), p1);
    }
  }
  auto pieces = chainPieces(edges, true);
  std::multiset<std::pair<std::string, std::string>> used;
  for (const auto& p : pieces)
    for (std::size_t i = 1; i < p.size(); ++i)
      used.emplace(std::min(p[i - 1].ident, p[i].ident), std::max(p[i - 1].ident, p[i].ident));
  std::multiset<std::pair<std::string, std::string>> listed;
  for (const auto& e : edges)
    listed.emplace(std::min(e.a.ident, e.b.ident), std::max(e.a.ident, e.b.ident));
  EXPECT_EQ(used, listed);
}

TEST(AirwayChain, NamesAreNormalisedAndOnlyVictorAndJetCount) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"V16", "V016"}, {"J5", "J005"}, {"V1234", "V1234"}, {"J080", "J080"}, {"T245", ""},
               {"Q1", ""},      {"J10A", ""},   {"V", ""},          {"V123456", ""}};
  for (const Case& c : cases) EXPECT_EQ(normalisedAirwayName(c.in), c.out) << c.in;
  EXPECT_TRUE(suiteFixIdent("SFO"));
  EXPECT_TRUE(suiteFixIdent("WESTY"));
  EXPECT_FALSE(suiteFixIdent("KA01")) << "four characters would read as neither navaid nor fix";
  EXPECT_FALSE(suiteFixIdent("TOOLONG"));
}

}  // namespace
}  // namespace databuild
