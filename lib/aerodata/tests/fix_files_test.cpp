#include <gtest/gtest.h>

#include <cstring>

#include "aerodata/intersection_file.h"
#include "aerodata/navaid_file.h"
#include "aerodata/record_encode.h"
#include "aerodata/tests/index_text.h"
#include "tests/support/scratch_dir.h"

namespace {

using aerodata::IntersectionRecord;
using aerodata::NavaidRecord;

NavaidRecord navaid(const std::string& ident) {
  NavaidRecord n;
  n.ident = ident;
  n.name = "SAN FRANCISCO";
  n.state = "CA";
  n.navClass = 'H';
  n.navType = "VORTAC";
  n.magVar = 17;
  n.latitude = 37.6195f;
  n.longitude = 122.3738f;
  n.frequency = 115.8f;
  n.elevation = 13;
  return n;
}

TEST(NavaidRecord, DecodesEveryFieldFromItsDocumentedByte) {
  unsigned char b[49];
  std::memset(b, ' ', sizeof b);
  std::memcpy(b + 0, "SFO", 3);
  std::memcpy(b + 3, "SAN FRANCISCO      ", 19);
  std::memcpy(b + 22, "CA", 2);
  b[24] = 'H';
  std::memcpy(b + 28, "VOR   ", 6);
  b[34] = 0xF6;
  const float lat = 37.6195f, lon = 122.3738f, freq = 115.8f;
  std::memcpy(b + 35, &lat, 4);
  std::memcpy(b + 39, &lon, 4);
  std::memcpy(b + 43, &freq, 4);
  b[47] = 0x2C;
  b[48] = 0x01;
  NavaidRecord n = aerodata::decodeNavaid(b);
  EXPECT_EQ(n.ident, "SFO");
  EXPECT_EQ(n.name, "SAN FRANCISCO      ");  // blank-padded: the route file's columns need it
  EXPECT_EQ(n.state, "CA");
  EXPECT_EQ(n.navClass, 'H');
  EXPECT_EQ(n.navType, "VOR   ");
  EXPECT_EQ(n.magVar, -10);  // signed
  EXPECT_EQ(n.latitude, lat);
  EXPECT_EQ(n.longitude, lon);
  EXPECT_EQ(n.frequency, freq);
  EXPECT_EQ(n.elevation, 300);
  n.name = "SAN FRANCISCO";
  n.navType = "VOR";
  EXPECT_EQ(aerodata::encodeNavaid(n), std::string(reinterpret_cast<char*>(b), 49));
}

TEST(NavaidRecord, ShortIdentEndsAtItsNul) {
  std::string bytes = aerodata::encodeNavaid(navaid("SF"));
  unsigned char b[49];
  std::memcpy(b, bytes.data(), 49);
  EXPECT_EQ(aerodata::decodeNavaid(b).ident, "SF");
}

TEST(IntersectionRecord, DescriptionOfFullWidthIsCopiedWholeAndAShortOneEndsAtItsNul) {
  IntersectionRecord x;
  x.ident = "ARCHI";
  x.fixType = "XR";
  x.latitude = 37.49f;
  x.longitude = 121.87f;
  for (const char* description : {"SFO R123/25 AND OAK R090", "SFO R123/25"}) {
    x.description = description;
    std::string bytes = aerodata::encodeIntersection(x);
    ASSERT_EQ(bytes.size(), 39u);
    EXPECT_EQ(bytes.substr(0, 5), "ARCHI");
    EXPECT_EQ(bytes.substr(5, 2), "XR");
    float lat;
    std::memcpy(&lat, bytes.data() + 7, 4);
    EXPECT_EQ(lat, 37.49f);
    EXPECT_EQ(bytes.substr(15, std::strlen(description)), description);
    unsigned char b[39];
    std::memcpy(b, bytes.data(), 39);
    EXPECT_EQ(aerodata::decodeIntersection(b).description, description);
  }
}

class FixFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ScratchDir::write("nav.idx", indexText({{"OAK", 0}, {"SFO", 49}, {"SJC", 98}, {"XXX", -49}}));
    ScratchDir::write("nav.dat", aerodata::encodeNavaid(navaid("OAK")) +
                                     aerodata::encodeNavaid(navaid("SFO")) + "short");
    IntersectionRecord x;
    x.ident = "ARCHI";
    x.fixType = "R ";
    ScratchDir::write("intx.dat", aerodata::encodeIntersection(x));
  }
  ScratchDir dir;
  NavaidRecord nav;
  IntersectionRecord intx;
};

// Offsets that hold no whole record name the data file as damaged: never a read of garbage,
// never "not found".
TEST_F(FixFiles, ReadsARecordOnlyWhereTheFileHoldsOneWhole) {
  struct Case {
    std::int32_t offset;
    bool navFound;
    bool intxFound;
  };
  for (Case c : {Case{0, true, true}, Case{49, true, false}, Case{98, false, false},
                 Case{39, true, false}, Case{-1, false, false}, Case{1 << 30, false, false}}) {
    aerodata::Lookup n = aerodata::readNavaid(c.offset, nav);
    aerodata::Lookup x = aerodata::readIntersection(c.offset, intx);
    EXPECT_EQ(n.found, c.navFound) << c.offset;
    EXPECT_EQ(x.found, c.intxFound) << c.offset;
    EXPECT_EQ(n.fatal.has_value(), !c.navFound) << c.offset;
    EXPECT_EQ(x.fatal.has_value(), !c.intxFound) << c.offset;
    if (n.fatal) {
      EXPECT_EQ(n.fatal->message, "Database fault: nav.dat is damaged");
      EXPECT_EQ(n.fatal->exitStatus, 255);
    }
    if (x.fatal) {
      EXPECT_EQ(x.fatal->message, "Database fault: intx.dat is damaged");
      EXPECT_EQ(x.fatal->exitStatus, 255);
    }
  }
  ASSERT_TRUE(aerodata::readIntersection(0, intx).found);
  EXPECT_EQ(intx.ident, "ARCHI");
  EXPECT_EQ(intx.fixType, "R ");
}

TEST_F(FixFiles, MissingDataFilesEndTheRouteBuilder) {
  std::filesystem::remove("nav.dat");
  std::filesystem::remove("intx.dat");
  aerodata::Lookup n = aerodata::readNavaid(0, nav);
  aerodata::Lookup x = aerodata::readIntersection(0, intx);
  ASSERT_TRUE(n.fatal);
  ASSERT_TRUE(x.fatal);
  EXPECT_EQ(n.fatal->message, "Can't open nav.dat");
  EXPECT_EQ(x.fatal->message, "Can't open intx.dat");
  EXPECT_EQ(n.fatal->exitStatus, 255);
  EXPECT_EQ(x.fatal->exitStatus, 255);
}

TEST_F(FixFiles, ChartFormFindsAndReadsTheNavaid) {
  aerodata::Lookup r = aerodata::findIdent("SFO", nav);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(nav.ident, "SFO");
  EXPECT_EQ(nav.frequency, 115.8f);
  EXPECT_FALSE(aerodata::findIdent("SJC", nav).found);  // offset at a cut-off record
  EXPECT_FALSE(aerodata::findIdent("XXX", nav).found);  // negative offset
  EXPECT_FALSE(aerodata::findIdent("ABC", nav).found);
}

TEST_F(FixFiles, ChartFormMessages) {
  std::filesystem::remove("nav.dat");
  aerodata::Lookup r = aerodata::findIdent("SFO", nav);
  ASSERT_TRUE(r.fatal);
  EXPECT_EQ(r.fatal->message, "NAV.DAT UNREADABLE");
  EXPECT_EQ(r.fatal->exitStatus, 255);
  EXPECT_FALSE(aerodata::findIdent("ABC", nav).fatal);  // not found needs no data file
  std::filesystem::remove("nav.idx");
  r = aerodata::findIdent("SFO", nav);
  ASSERT_TRUE(r.fatal);
  EXPECT_EQ(r.fatal->message, "Cant open nav.idx\n");
  EXPECT_EQ(r.fatal->exitStatus, 255);
}

}  // namespace
