/*
 * Checks the saved routes file down to its bytes: records of 170 bytes, made of three zero-filled
 * slots, and a shorter tail kept behind them. Expected bytes written out by slots don't depend on
 * the encoder; once the encoding is checked against them, record uses the encoder to build input
 * for the other tests. Lookup, replace, delete and sort work on a parsed file in memory, and
 * serializing it again shows a change in any byte. What touches the disk runs in a scratch
 * directory.
 */
#include "common/plan/saved_routes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace common {
namespace {

using saved_route::kSize;

// The size is passed along because a record is full of zero bytes, and the first of them would end
// a C string.
std::string bytesOf(const SavedRouteBytes& record) {
  return std::string(reinterpret_cast<const char*>(record.data()), record.size());
}

// A record as its three zero-filled slots, written out by hand.
std::string slots(const std::string& origin, const std::string& destination,
                  const std::string& routing) {
  auto slot = [](std::string text, std::size_t width) {
    // resize pads with zeros. The texts passed in are at least one byte shorter than their slot,
    // so each keeps a terminator.
    text.resize(width, '\0');
    return text;
  };
  return slot(origin, 5) + slot(destination, 5) + slot(routing, 160);
}

std::string record(const std::string& origin, const std::string& destination,
                   const std::string& routing) {
  return bytesOf(encodeSavedRoute({origin, destination, routing}));
}

std::vector<std::string> destinations(const SavedRouteFile& file) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < file.count(); ++i) out.push_back(file.route(i).destination);
  return out;
}

// The longest routing tried in a round trip. Each round adds 8 characters, so the loop stops at 19
// * 8 = 152 and the text is then cut to 147.
const std::string kRouting147 = [] {
  std::string text;
  while (text.size() < 147) text += "V23 SFO ";
  text.resize(147);
  text.back() = 'X';  // no trailing blank, as the shell saves it
  return text;
}();

TEST(SavedRouteRecord, EncodesTheExactZeroFilledBytes) {
  struct Case {
    SavedRoute route;
    std::string bytes;
  };
  const Case cases[] = {
      {{"KSFO", "KLAX", "SFO V23 LAX"}, slots("KSFO", "KLAX", "SFO V23 LAX")},
      {{"O", "D", ""}, slots("O", "D", "")},
      {{"", "", ""}, std::string(kSize, '\0')},
      // Texts longer than a slot's longest text are cut so the terminator always fits.
      {{"KSFOX", "KLAXY", std::string(200, 'r')}, slots("KSFO", "KLAX", std::string(159, 'r'))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route.origin + " " + c.route.destination);
    const SavedRouteBytes encoded = encodeSavedRoute(c.route);
    EXPECT_EQ(bytesOf(encoded), c.bytes);
  }
  const std::string layout = record("KSFO", "KLAX", "SFO");
  // The destination starts after the origin's 5 bytes, and the routing at 5 + 5 = 10.
  EXPECT_EQ(layout.substr(5, 4), "KLAX");
  EXPECT_EQ(layout.substr(10, 3), "SFO");
}

TEST(SavedRouteRecord, RoutingOf147CharactersRoundTripsWholeThroughTheFile) {
  ScratchDir dir;
  SavedRouteFile file;
  // 147 characters stay below the 159 that the routing slot can hold beside its terminator, so
  // nothing may be cut.
  appendSavedRoute(file, {"KSFO", "KLAX", kRouting147});
  ASSERT_TRUE(writeSavedRouteFile(file));
  EXPECT_EQ(ScratchDir::read(kSavedRouteFile), slots("KSFO", "KLAX", kRouting147));

  SavedRouteFile back;
  OpenFailure failure;
  ASSERT_TRUE(readSavedRouteFile(back, failure));
  ASSERT_EQ(back.count(), 1u);
  EXPECT_EQ(back.route(0).routing, kRouting147);
  EXPECT_EQ(back.route(0).origin, "KSFO");
  EXPECT_EQ(back.route(0).destination, "KLAX");
}

// Records written by other means: every text is read bounded by its slot and never past
// the record, whatever the bytes.
TEST(SavedRouteRecord, DamagedRecordsDecodeBounded) {
  struct Case {
    const char* what;
    std::string bytes;
    SavedRoute expected;
  };
  // With no zero in all 170 bytes, each text must still end one byte before its slot does: after
  // 4, 4 and 159 characters. Otherwise the origin would run on into the destination.
  std::string noTerminators(kSize, 'A');
  std::string nonText = slots("\xff\x01", "\x7f\x80", "\x1b[2J\xfe");
  std::string garbageAfter = slots("KSFO", "KLAX", "SFO");
  // "SFO" takes bytes 10 to 12 and its terminator is byte 13, so byte 17 lies in the fill that
  // decoding must pass over.
  garbageAfter[12 + 5] = 'Z';  // after the routing's terminator
  const Case cases[] = {
      {"no terminators", noTerminators, {"AAAA", "AAAA", std::string(159, 'A')}},
      {"non-text bytes kept", nonText, {"\xff\x01", "\x7f\x80", "\x1b[2J\xfe"}},
      {"bytes after a terminator ignored", garbageAfter, {"KSFO", "KLAX", "SFO"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SavedRouteFile file = parseSavedRoutes(c.bytes);
    ASSERT_EQ(file.count(), 1u);
    const SavedRoute route = file.route(0);
    EXPECT_EQ(route.origin, c.expected.origin);
    EXPECT_EQ(route.destination, c.expected.destination);
    EXPECT_EQ(route.routing, c.expected.routing);
    // Kept byte for byte: a rewrite changes nothing.
    EXPECT_EQ(serializeSavedRoutes(file), c.bytes);
  }
}

TEST(SavedRouteFile, ShortTailIsNeverARecordAndIsWrittenBackAfterEveryChange) {
  // The length of 13 keeps the zeros inside the text; without it the string would end after
  // "KBOS".
  const std::string tail = std::string("KBOS\0KJFK\0BOS", 13);
  const std::string r0 = record("KSFO", "KSFO", "A"), r1 = record("KSFO", "KLAX", "B");
  const std::string added = record("KSEA", "KPDX", "C");

  EXPECT_EQ(parseSavedRoutes("").count(), 0u);
  // One byte short of a record, so all of it is tail.
  const SavedRouteFile shortOnly = parseSavedRoutes(std::string(169, 'x'));
  EXPECT_EQ(shortOnly.count(), 0u);
  EXPECT_EQ(shortOnly.tail.size(), 169u);

  SavedRouteFile file = parseSavedRoutes(r0 + r1 + tail);
  ASSERT_EQ(file.count(), 2u);
  EXPECT_EQ(file.tail, tail);
  EXPECT_EQ(serializeSavedRoutes(file), r0 + r1 + tail);

  appendSavedRoute(file, {"KSEA", "KPDX", "C"});
  // The new record goes in front of the tail. Behind it, the record would no longer start at a
  // multiple of 170 and could not be read back.
  EXPECT_EQ(serializeSavedRoutes(file), r0 + r1 + added + tail);
  sortSavedRoutesByDestination(file);
  // KLAX, KPDX, KSFO: the tail takes no part in the sort and stays last.
  EXPECT_EQ(serializeSavedRoutes(file), r1 + added + r0 + tail);
  deleteSavedRoute(file, 0);
  EXPECT_EQ(serializeSavedRoutes(file), added + r0 + tail);

  ScratchDir dir;
  ASSERT_TRUE(writeSavedRouteFile(file));
  EXPECT_EQ(ScratchDir::read(kSavedRouteFile), added + r0 + tail);
}

TEST(SavedRouteFile, PairLookupTakesTheFirstMatchOfBothIdentsInOrder) {
  // Three records match KSFO to KLAX, since "KLAXX" is cut to "KLAX" when encoded. The lowest
  // index, 0, is the one found.
  const SavedRouteFile file =
      parseSavedRoutes(record("KSFO", "KLAX", "first") + record("KLAX", "KSFO", "back") +
                       record("KSFO", "KLAXX", "cut to KLAX") + record("KSFO", "KLAX", "second"));
  EXPECT_EQ(findSavedRoute(file, "KSFO", "KLAX"), 0u);
  EXPECT_EQ(findSavedRoute(file, "KLAX", "KSFO"), 1u);
  EXPECT_EQ(findSavedRoute(file, "KSFO", "KSEA"), std::nullopt);
  EXPECT_EQ(findSavedRoute(file, "KSF", "KLAX"), std::nullopt);  // whole idents only
  EXPECT_EQ(findSavedRoute(SavedRouteFile{}, "KSFO", "KLAX"), std::nullopt);
}

TEST(SavedRouteFile, ReplaceKeepsThePositionAndTheOtherRecords) {
  const std::string r0 = record("KSFO", "KLAX", "A"), r1 = record("KSFO", "KSEA", "B"),
                    r2 = record("KBOS", "KJFK", "C");
  SavedRouteFile file = parseSavedRoutes(r0 + r1 + r2);
  // The longer routing moves nothing, because every record has the same size.
  replaceSavedRoute(file, 1, {"KSFO", "KSEA", "newer routing"});
  EXPECT_EQ(serializeSavedRoutes(file), r0 + record("KSFO", "KSEA", "newer routing") + r2);
}

TEST(SavedRouteFile, DeleteMovesTheLaterRecordsUp) {
  // Each record has its own idents, so the bytes left over show which one went.
  const std::string r[] = {record("A", "1", ""), record("B", "2", ""), record("C", "3", "")};
  struct Case {
    std::size_t index;
    std::string after;
  };
  const Case cases[] = {
      {0, r[1] + r[2]}, {1, r[0] + r[2]}, {2, r[0] + r[1]}, {3, r[0] + r[1] + r[2]},  // no record 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    SavedRouteFile file = parseSavedRoutes(r[0] + r[1] + r[2]);
    deleteSavedRoute(file, c.index);
    EXPECT_EQ(serializeSavedRoutes(file), c.after);
  }
}

TEST(SavedRouteFile, SortIsByteWiseOnDestinationAndKeepsEqualOnesInOrder) {
  // "KLA" comes before "KLAX" as its prefix. "\xc0" comes last because bytes compare as unsigned;
  // as a signed char it would be negative and sort before the letters.
  SavedRouteFile file =
      parseSavedRoutes(record("1", "KSFO", "") + record("2", "KLAX", "") + record("3", "\xc0", "") +
                       record("4", "KLA", "") + record("5", "KLAX", "") + record("6", "", ""));
  sortSavedRoutesByDestination(file);
  EXPECT_EQ(destinations(file),
            (std::vector<std::string>{"", "KLA", "KLAX", "KLAX", "KSFO", "\xc0"}));
  // Origins 2 and 5 share the destination KLAX and keep their order from the file, so the sort
  // must be stable.
  EXPECT_EQ(file.route(2).origin, "2");
  EXPECT_EQ(file.route(3).origin, "5");
}

TEST(SavedRouteFile, ReadTellsAMissingFileFromOneThatCannotBeRead) {
  ScratchDir dir;
  SavedRouteFile file;
  OpenFailure failure;
  EXPECT_FALSE(readSavedRouteFile(file, failure));
  EXPECT_EQ(failure.error, ENOENT);

  std::filesystem::create_directory(kSavedRouteFile);
  EXPECT_FALSE(readSavedRouteFile(file, failure));
  EXPECT_TRUE(failure.notRegular);
  EXPECT_FALSE(
      writeSavedRouteFile(parseSavedRoutes(record("A", "B", ""))));  // never replaces a directory
  EXPECT_TRUE(std::filesystem::is_directory(kSavedRouteFile));

  ScratchDir::write("empty.sav", "");
  // An empty file is a successful read of no records, unlike a missing one.
  EXPECT_TRUE(readSavedRouteFile(file, failure, "empty.sav"));
  EXPECT_EQ(file.count(), 0u);
  EXPECT_EQ(file.tail, "");
}

}  // namespace
}  // namespace common
