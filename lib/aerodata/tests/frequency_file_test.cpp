/*
 * Checks the frequency look-up against a small index and data file that each test writes for
 * itself. The encoder produces the 136-byte records and findFrequencies reads them back by way of
 * the index, so most tests cover both directions; one looks at the encoded bytes directly. The
 * rest cover airports without data and files that are gone, which are reported differently: a
 * plain miss leaves fatal unset, a missing file sets it.
 */
#include "aerodata/frequency_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "aerodata/record_encode.h"
#include "aerodata/tests/index_text.h"
#include "tests/support/scratch_dir.h"

namespace {

using aerodata::FrequencyRecord;

FrequencyRecord norcal() {
  FrequencyRecord f;
  f.primaryApchName = "NORCAL APP";
  f.secondaryApchName = "OAKLAND CENTER ABC";  // fills its 18 bytes
  f.primaryApchFreq = 135.65f;
  f.secondaryApchFreq = 120.9f;
  for (int i = 0; i < 10; ++i) f.apchDep[i] = 120.0f + i;
  f.tower = {120.5f, 0, 0, 128.65f};
  f.ground = {121.8f, 0, 0, 0};
  f.atis = {118.85f, 113.7f};
  f.clearance = {0, 118.2f};
  return f;
}

class FrequencyFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ScratchDir::write("freq.idx", indexText({{"KSFO", 136}, {"KOAK", 0}, {"KSJC", 272}}));
    // The order of the records has to match the index offsets: KOAK at 0, KSFO at 136. KSJC's 272
    // is then exactly the end of the file, with no record behind it.
    ScratchDir::write("freq.dat", aerodata::encodeFrequencies(FrequencyRecord{}, "KOAK") +
                                      aerodata::encodeFrequencies(norcal(), "KSFO"));
  }
  ScratchDir dir;
  FrequencyRecord record;
};

TEST_F(FrequencyFiles, ReadsEveryFrequencyOfTheRecord) {
  aerodata::Lookup r = aerodata::findFrequencies("KSFO", record);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(record.primaryApchName, "NORCAL APP");
  EXPECT_EQ(record.secondaryApchName, "OAKLAND CENTER ABC");
  EXPECT_EQ(record.primaryApchFreq, 135.65f);
  EXPECT_EQ(record.secondaryApchFreq, 120.9f);
  EXPECT_EQ(record.apchDep[0], 120.0f);
  EXPECT_EQ(record.apchDep[9], 129.0f);
  EXPECT_EQ(record.tower[3], 128.65f);
  EXPECT_EQ(record.ground[0], 121.8f);
  EXPECT_EQ(record.atis[1], 113.7f);
  EXPECT_EQ(record.clearance[0], 0.0f);
  EXPECT_EQ(record.clearance[1], 118.2f);
}

// The offsets add up from the field sizes: the two 18-byte names start at 4 and 22, the floats at
// 40. Tower starts at 88, so its fourth slot is at 88 + 3 * 4 = 100.
TEST_F(FrequencyFiles, FieldsSitAtTheirDocumentedBytes) {
  std::string bytes = aerodata::encodeFrequencies(norcal(), "KSFO");
  ASSERT_EQ(bytes.size(), 136u);
  EXPECT_EQ(bytes.substr(4, 10), "NORCAL APP");
  EXPECT_EQ(bytes.substr(22, 18), "OAKLAND CENTER ABC");
  float f;
  std::memcpy(&f, bytes.data() + 40, 4);
  EXPECT_EQ(f, 135.65f);
  std::memcpy(&f, bytes.data() + 88 + 12, 4);
  EXPECT_EQ(f, 128.65f);
  std::memcpy(&f, bytes.data() + 128 + 4, 4);
  EXPECT_EQ(f, 118.2f);
}

TEST_F(FrequencyFiles, AnAirportWithoutAnEntryHasNoFrequenciesAndNoMessage) {
  // Fills the record first, so that the last check can tell an untouched record from a cleared
  // one.
  ASSERT_TRUE(aerodata::findFrequencies("KSFO", record).found);
  aerodata::Lookup r = aerodata::findFrequencies("KPAO", record);
  EXPECT_FALSE(r.found);
  EXPECT_FALSE(r.fatal);
  EXPECT_EQ(record.primaryApchName, "NORCAL APP");  // the caller's record is left as it was
}

// KOAK's offset is 0, which must count as a valid place and not as a miss.
TEST_F(FrequencyFiles, AllZeroRecordIsFoundWithNoFrequency) {
  ASSERT_TRUE(aerodata::findFrequencies("KOAK", record).found);
  EXPECT_EQ(record.tower[0], 0.0f);
  EXPECT_EQ(record.primaryApchName, "");
}

TEST_F(FrequencyFiles, OffsetPastTheDataIsNotFound) {
  EXPECT_FALSE(aerodata::findFrequencies("KSJC", record).found);
}

TEST_F(FrequencyFiles, MissingIndexEndsWith255) {
  std::filesystem::remove("freq.idx");
  aerodata::Lookup r = aerodata::findFrequencies("KSFO", record);
  ASSERT_TRUE(r.fatal);
  EXPECT_EQ(r.fatal->message, "Cant open freq.idx\n");
  EXPECT_EQ(r.fatal->exitStatus, 255);
}

// Fatal is set here with exit status 0, unlike the missing index, which gives 255.
TEST_F(FrequencyFiles, MissingDataNamesTheFileWithTheSystemsText) {
  std::filesystem::remove("freq.dat");
  aerodata::Lookup r = aerodata::findFrequencies("KSFO", record);
  ASSERT_TRUE(r.fatal);
  EXPECT_EQ(r.fatal->message, "freq.dat: No such file or directory\n");
  EXPECT_EQ(r.fatal->exitStatus, 0);
}

}  // namespace
