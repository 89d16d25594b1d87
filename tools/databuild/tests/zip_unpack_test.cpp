// The bounded unpacking of a zip, with limits far below the real ones: a member or a whole zip
// over them refused before anything is written (or, when its sizes lie, once the bytes pass
// them), members that are links or climb out of the folder refused, the rest unpacked.
#include "tools/databuild/zip_unpack.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/case_names.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/zip_writer.h"

namespace {

namespace fs = std::filesystem;

// One mebibyte for a member and three for the whole zip; the messages call them 1 MB and 3 MB.
constexpr databuild::UnpackLimits kLimits{.member = 1 << 20, .total = 3 << 20};

struct Unpacked {
  bool ok;
  std::string error;
};

// Zero means no signal has arrived, so the unpacking runs on.
volatile std::sig_atomic_t kNoSignal = 0;

// The byte count starts from zero on each call, so one unpacking does not use up the total of the
// next. The second argument is the name that opens the error messages.
Unpacked unpack(const std::string& zip, const volatile std::sig_atomic_t& stop = kNoSignal) {
  std::uint64_t written = 0;
  std::string error;
  bool ok = databuild::unpackZip(zip, "sub.zip", "into", kLimits, written, stop, error);
  return {ok, error};
}

// Counts everything below the folder that is not a directory. A missing folder sets the error code
// and gives 0 instead of throwing.
std::size_t filesIn(const fs::path& dir) {
  std::size_t n = 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    n += !it->is_directory();
  return n;
}

// The members come after a good one in the zip, and message is the whole error text expected, not
// a part of it.
struct RefusedCase {
  const char* name;
  std::vector<ZipMember> members;
  const char* message;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedZip : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedZip, IsRefusedBeforeAnythingIsWritten) {
  ScratchDir dir("databuild-unzip-");
  const RefusedCase& c = GetParam();
  // The first member is a good one: it is not written either.
  std::vector<ZipMember> members = {{"FRQ.csv", "A,B\r\n1,2\r\n", ""}};
  members.insert(members.end(), c.members.begin(), c.members.end());
  ASSERT_TRUE(writeZip("sub.zip", members));
  Unpacked u = unpack("sub.zip");
  EXPECT_FALSE(u.ok);
  EXPECT_EQ(u.error, c.message);
  // Checking each member only as its turn to be written came would leave FRQ.csv behind and make
  // this 2.
  EXPECT_EQ(filesIn("."), 1u);  // the zip alone
}

// Exactly the member limit, which is still allowed; one more byte is too much. Three of these
// reach the total exactly, and the 10 bytes of FRQ.csv in front of them push the zip over it.
const std::string kMegabyte(1 << 20, '\0');

INSTANTIATE_TEST_SUITE_P(
    Zips, RefusedZip,
    ::testing::Values(
        RefusedCase{"member over the limit",
                    {{"APT_BASE.csv", kMegabyte + "x", ""}},
                    "sub.zip: APT_BASE.csv: unpacks to more than 1 MB, not a subscription"},
        RefusedCase{
            "members over the total",
            {{"a/1.csv", kMegabyte, ""}, {"a/2.csv", kMegabyte, ""}, {"a/3.zip", kMegabyte, ""}},
            "sub.zip: unpacks to more than 3 MB, not a subscription"},
        RefusedCase{"symbolic link",
                    {{"CSV/FRQ.csv", "", "/etc/passwd"}},
                    "sub.zip: CSV/FRQ.csv is a symbolic link, not a file"},
        RefusedCase{"climbing out",
                    {{"../APT_BASE.csv", "A\r\n", ""}},
                    "sub.zip: ../APT_BASE.csv climbs out of the zip with \"..\""},
        RefusedCase{"absolute path",
                    {{"/tmp/APT_BASE.csv", "A\r\n", ""}},
                    "sub.zip: /tmp/APT_BASE.csv has an absolute path"}),
    namedAsPrinted);

// The ending is matched without regard to case, so inner.ZIP is unpacked, and the folders inside
// the zip are kept. The link among the members does no harm to the result because its .txt ending
// means it is left out anyway.
TEST(UnpackZip, TheCsvFilesAndZipsAreUnpackedAndTheRestLeft) {
  ScratchDir dir("databuild-unzip-");
  ASSERT_TRUE(writeZip("sub.zip", {{"CSV_Data/APT_BASE.csv", "A,B\r\n1,2\r\n", ""},
                                   {"CSV_Data/inner.ZIP", "PK", ""},
                                   {"README.txt", "AIS subscriber files\n", ""},
                                   {"shapes/link.txt", "", "/etc/passwd"}}));
  Unpacked u = unpack("sub.zip");
  ASSERT_TRUE(u.ok) << u.error;
  EXPECT_EQ(ScratchDir::read("into/CSV_Data/APT_BASE.csv"), "A,B\r\n1,2\r\n");
  EXPECT_EQ(ScratchDir::read("into/CSV_Data/inner.ZIP"), "PK");
  EXPECT_EQ(filesIn("into"), 2u);
}

TEST(UnpackZip, SizesThatLieAreCountedAndStoppedAtTheLimit) {
  ScratchDir dir("databuild-unzip-");
  // The declared 100 bytes pass the check made up front, while the data really unpacks to 4 MiB,
  // so only counting the bytes as they come can stop it.
  writeZipDeclaring("sub.zip", "APT_BASE.csv", std::string(4 << 20, '\0'), 100);
  Unpacked u = unpack("sub.zip");
  EXPECT_FALSE(u.ok);
  EXPECT_EQ(u.error,
            "sub.zip: APT_BASE.csv: unpacks to more than 1 MB, not a file of the subscription");
  std::error_code ec;
  // What was written before the stop stays on disk. If the file were missing, file_size would
  // return its largest value and the check would fail.
  EXPECT_LE(fs::file_size("into/APT_BASE.csv", ec), std::uintmax_t{1} << 20);
}

TEST(UnpackZip, ASignalStopsTheUnpacking) {
  ScratchDir dir("databuild-unzip-");
  ASSERT_TRUE(writeZip("sub.zip", {{"APT_BASE.csv", std::string(1000, 'x'), ""}}));
  volatile std::sig_atomic_t stop = SIGTERM;
  Unpacked u = unpack("sub.zip", stop);
  EXPECT_FALSE(u.ok);
  // An empty message tells a stop by signal from a failure.
  EXPECT_EQ(u.error, "");
  std::error_code ec;
  // The file has been created but the stop is noticed before its first bytes are written.
  EXPECT_EQ(fs::file_size("into/APT_BASE.csv", ec), 0u);
}

}  // namespace
