// The work-file writers on a full disk: each leaves its file as it was and says which file
// it could not write.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "common/plan/work_files.h"
#include "tests/support/case_names.h"
#include "tests/support/full_disk.h"
#include "tests/support/scratch_dir.h"

namespace common {
namespace {

const std::string kOldEndpoints = "old endpoints\r\n";
// keepWaypoints has to read the route before it reaches its write. With no route file it would
// stop earlier, with a different message.
const std::string kOldRoute =
    "LAX   33.9331 118.4320 Y 113.60 LOS ANGELES         CA VORTAC H  15\r\n";
const std::string kOldWinds = "KLAX 270  20\r\n";

struct WriterCase {
  // The file the error must name is the one being written when the disk is full: for keepWaypoints
  // that is the temporary file, not the route.
  const char* file;
  bool (*write)(std::string& error);
};

// Failures then show the file's name instead of the bytes of two pointers.
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.file; }

class WorkFileWriterOnAFullDisk : public ::testing::TestWithParam<WriterCase> {};

TEST_P(WorkFileWriterOnAFullDisk, KeepsTheOldFileAndNamesIt) {
  const WriterCase& c = GetParam();
  ScratchDir dir;
  ScratchDir::write(kEndpointFile, kOldEndpoints);
  ScratchDir::write(kRouteFile, kOldRoute);
  ScratchDir::write(kWindFile, kOldWinds);
  FullDisk disk(dir.path());
  // Taken before the write, so the later comparison catches a partial or temporary file left
  // behind. keepWaypoints does not remove its temporary file when writing it fails, so
  // writeWholeFile must leave none.
  const std::set<std::string> names = disk.names();
  ASSERT_TRUE(disk.leaveRoom(0));
  std::string error;
  EXPECT_FALSE(c.write(error));
  EXPECT_EQ(error, std::string("UNABLE TO WRITE ") + c.file);
  EXPECT_EQ(disk.names(), names);
  EXPECT_EQ(ScratchDir::read(kEndpointFile), kOldEndpoints);
  EXPECT_EQ(ScratchDir::read(kRouteFile), kOldRoute);
  EXPECT_EQ(ScratchDir::read(kWindFile), kOldWinds);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, WorkFileWriterOnAFullDisk,
    ::testing::Values(WriterCase{kEndpointFile,
                                 [](std::string& error) {
                                   // Only the idents are set: the case checks the failure, and
                                   // none of the content may reach the file.
                                   Endpoint origin, destination;
                                   origin.ident = "KLAX";
                                   destination.ident = "KSFO";
                                   return writeEndpointFile(origin, destination, error);
                                 }},
                      WriterCase{
                          kWindFile,
                          [](std::string& error) {
                            return writeWindFile({{"KLAX", 250, 15}, {"LAX", 260, 20}}, error);
                          }},
                      WriterCase{kTempRouteFile,
                                 [](std::string& error) { return keepWaypoints({"LAX"}, error); }}),
    namedAsPrinted);

}  // namespace
}  // namespace common
