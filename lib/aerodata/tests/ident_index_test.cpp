#include "aerodata/ident_index.h"

#include <gtest/gtest.h>

#include <optional>

#include "aerodata/tests/index_text.h"
#include "tests/support/case_names.h"
#include "tests/support/scratch_dir.h"

namespace {

using aerodata::MemorySource;
using aerodata::searchIdentIndex;

// Five-letter idents in ascending order: AAAAA, AAAAC, ... (every other one left out, so
// absent idents lie between present ones).
std::string identOf(int i) {
  std::string s(5, 'A');
  for (int p = 4, v = 2 * i; p >= 0; --p, v /= 26) s[p] = static_cast<char>('A' + v % 26);
  return s;
}
std::string absentAfter(int i) {
  std::string s = identOf(i);
  s[4] = static_cast<char>(s[4] + 1);
  return s;
}

std::vector<IndexRow> rows(int n) {
  std::vector<IndexRow> out;
  for (int i = 0; i < n; ++i) out.push_back({identOf(i), 39 * i + 7});
  return out;
}

// Counts the reads of a search and the bytes they copy.
class CountingSource : public aerodata::ByteSource {
 public:
  explicit CountingSource(const aerodata::ByteSource& inner) : inner_(inner) {}
  std::int64_t size() const override { return inner_.size(); }
  std::size_t readAt(std::int64_t pos, void* out, std::size_t n) const override {
    std::size_t got = inner_.readAt(pos, out, n);
    bytesRead += got;
    ++reads;
    return got;
  }
  mutable std::size_t bytesRead = 0;
  mutable std::size_t reads = 0;

 private:
  const aerodata::ByteSource& inner_;
};

class IndexSizes : public ::testing::TestWithParam<int> {};

// The probe-and-scan steps must find every ident of a sorted index, whatever its size, at
// its own offset, and refuse every ident that lies between, before or after them.
TEST_P(IndexSizes, FindsEveryPresentIdentAndNoAbsentOne) {
  const int n = GetParam();
  std::string text = indexText(rows(n));
  MemorySource index(text);
  for (int i = 0; i < n; ++i) {
    auto entry = searchIdentIndex(index, identOf(i));
    ASSERT_TRUE(entry) << identOf(i) << " in an index of " << n;
    EXPECT_EQ(entry->offset, 39 * i + 7);
    EXPECT_FALSE(searchIdentIndex(index, absentAfter(i))) << absentAfter(i);
  }
  EXPECT_FALSE(searchIdentIndex(index, "AAAA"));   // before the first
  EXPECT_FALSE(searchIdentIndex(index, "ZZZZZ"));  // after the last
}

std::string entries(int count) { return std::to_string(count) + " entries"; }

INSTANTIATE_TEST_SUITE_P(Small, IndexSizes, ::testing::Range(1, 41), namedBy(entries));
INSTANTIATE_TEST_SUITE_P(Large, IndexSizes,
                         ::testing::Values(63, 64, 65, 127, 128, 129, 1000, 4095, 4097, 12345),
                         namedBy(entries));

TEST(IdentIndex, NationalSizeIndexFindsEveryIdent) {
  const int n = 55000;
  std::string text = indexText(rows(n));
  MemorySource index(text);
  int missing = 0;
  for (int i = 0; i < n; ++i) missing += !searchIdentIndex(index, identOf(i));
  EXPECT_EQ(missing, 0);
}

TEST(IdentIndex, AbsentIdentReadsOnlyAFewBlocks) {
  std::string text = indexText(rows(55000));
  MemorySource memory(text);
  CountingSource index(memory);
  EXPECT_FALSE(searchIdentIndex(index, absentAfter(20000)));
  // About log2(N) probes, the last ones within one block, and one forward read for the
  // scan: never the whole file.
  EXPECT_LE(index.reads, 20u);
  EXPECT_LT(index.bytesRead * 10, text.size());
}

TEST(IdentIndex, ComparesBytesExactly) {
  std::string text = indexText({{"SFO", 49}, {"OAK", 98}, {"V016", 0}});
  MemorySource index(text);
  EXPECT_FALSE(searchIdentIndex(index, "sfo"));  // callers upper-case
  EXPECT_FALSE(searchIdentIndex(index, "SF"));
  EXPECT_FALSE(searchIdentIndex(index, "SFOX"));
  EXPECT_FALSE(searchIdentIndex(index, ""));
  ASSERT_TRUE(searchIdentIndex(index, "SFO"));
  EXPECT_EQ(searchIdentIndex(index, "SFO")->offset, 49);
}

TEST(IdentIndex, AirportIndexCarriesTwoOffsets) {
  std::string text = indexText({{"KSFO", 95, 730}, {"KOAK", 0, 0}}, true);
  MemorySource index(text);
  auto entry = searchIdentIndex(index, "KSFO", 2);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->offset, 95);
  EXPECT_EQ(entry->secondOffset, 730);
}

// Files that are not what the builder writes: each search gives a plain answer and reads
// nothing outside the bytes given.
struct OddIndex {
  const char* what;
  std::string bytes;
  const char* ident;
  int offsetsPerLine;
  std::optional<std::int32_t> expected;  // nullopt: not found
};

void PrintTo(const OddIndex& c, std::ostream* os) { *os << c.what; }

class OddIndexes : public ::testing::TestWithParam<OddIndex> {};

TEST_P(OddIndexes, GiveAPlainAnswer) {
  const OddIndex& c = GetParam();
  MemorySource index(c.bytes);
  auto entry = searchIdentIndex(index, c.ident, c.offsetsPerLine);
  if (!c.expected) {
    EXPECT_FALSE(entry) << c.what;
  } else {
    ASSERT_TRUE(entry) << c.what;
    EXPECT_EQ(entry->offset, *c.expected) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Corrupt, OddIndexes,
    ::testing::Values(
        OddIndex{"empty file", "", "SFO", 1, std::nullopt},
        OddIndex{"no line end", "SFO 49", "SFO", 1, std::nullopt},
        OddIndex{"first line longer than any index line", std::string(300, 'A') + "\r\n", "A", 1,
                 std::nullopt},
        OddIndex{"LF line ends", "OAK 98\nSFO 49\n", "SFO", 1, 49},
        OddIndex{"offset beyond 32 bits", "SFO 99999999999\r\n", "SFO", 1, std::nullopt},
        OddIndex{"negative offset as stored", "SFO -5\r\n", "SFO", 1, -5},
        OddIndex{"no offset", "SFO\r\nXYZ 1\r\n", "SFO", 1, std::nullopt},
        OddIndex{"second offset missing", "KSFO 95\r\n", "KSFO", 2, std::nullopt},
        OddIndex{"blank lines", "\r\n\r\n\r\n\r\n", "SFO", 1, std::nullopt},
        OddIndex{"NUL bytes", std::string("SF\0 4\r\nSFO 49\r\n", 15), "SFO", 1, 49},
        OddIndex{"unequal line lengths", "AAA 1\r\nBBBBBBB 2\r\nCCC 3\r\nDD 4\r\n", "CCC", 1, 3},
        OddIndex{"unsorted", "ZZZ 1\r\nAAA 2\r\nMMM 3\r\n", "MMM", 1, 3}),
    namedAsPrinted);

TEST(IdentIndex, UnsortedLinesAreBinaryGarbageNotACrash) {
  // Each byte is the one before less 17 (mod 256), so no ident below appears in the bytes:
  // whatever lines the probes land on, none may match.
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>((i * 7919) % 256);
  bytes[100] = '\n';
  MemorySource index(bytes);
  for (const char* ident : {"SFO", "", "\xff\xff", "ABCDEFGHIJ"}) {
    SCOPED_TRACE(ident);
    EXPECT_FALSE(searchIdentIndex(index, ident).has_value());
  }
}

TEST(FindIdent, ReadsTheNamedIndexFile) {
  ScratchDir dir;
  ScratchDir::write("low.idx", indexText({{"V016", 4211}, {"V023", 0}}));
  aerodata::IdentLookup hit = aerodata::findIdent("V016", "low.idx");
  EXPECT_EQ(hit.offset, 4211);
  EXPECT_FALSE(hit.fatal);
  EXPECT_EQ(aerodata::findIdent("V017", "low.idx").offset, -1);
}

TEST(FindIdent, MissingIndexEndsTheRouteBuilder) {
  ScratchDir dir;
  aerodata::IdentLookup miss = aerodata::findIdent("SFO", "nav.idx");
  EXPECT_EQ(miss.offset, -1);
  ASSERT_TRUE(miss.fatal);
  EXPECT_EQ(miss.fatal->message, "Can't open nav.idx, err=2");
  EXPECT_EQ(miss.fatal->exitStatus, 255);
}

TEST(FindIdent, DirectoryInPlaceOfTheIndexIsNamed) {
  ScratchDir dir;
  std::filesystem::create_directory("nav.idx");
  aerodata::IdentLookup miss = aerodata::findIdent("SFO", "nav.idx");
  EXPECT_EQ(miss.offset, -1);
  ASSERT_TRUE(miss.fatal);
  EXPECT_EQ(miss.fatal->message, "nav.idx: not a regular file");
  EXPECT_EQ(miss.fatal->exitStatus, 255);
}

}  // namespace
