#include "common/text/input_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "common/plan/supplement_file.h"
#include "common/plan/work_files.h"
#include "common/text/file_io.h"
#include "tests/support/scratch_dir.h"

namespace common {
namespace {

namespace fs = std::filesystem;

// Things that may stand under a file's name instead of a regular file. Opening a FIFO
// without a writer, or reading a device, must neither wait nor read forever.
struct Stand {
  const char* what;
  void (*make)(const char* name);
};

const Stand kNotRegular[] = {
    {"a FIFO", [](const char* name) { ASSERT_EQ(mkfifo(name, 0600), 0); }},
    {"a link to /dev/zero", [](const char* name) { fs::create_symlink("/dev/zero", name); }},
    {"a directory", [](const char* name) { fs::create_directory(name); }},
};

TEST(OpenForReading, OnlyARegularFileOpens) {
  ScratchDir dir;
  ScratchDir::write("plain", "text");
  fs::create_symlink("plain", "link");
  OpenFailure failure;
  for (const char* name : {"plain", "link"}) {
    File file(openForReading(name, failure));
    ASSERT_TRUE(file) << name;
    EXPECT_FALSE(failure.notRegular);
    EXPECT_EQ(std::fgetc(file.get()), 't');
  }
  EXPECT_FALSE(File(openForReading("missing", failure)));
  EXPECT_EQ(failure.error, ENOENT);
  EXPECT_FALSE(failure.notRegular);
  for (const Stand& s : kNotRegular) {
    ScratchDir scratch;
    s.make("other");
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(File(openForReading("other", failure))) << s.what;
    EXPECT_TRUE(failure.notRegular) << s.what;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << s.what;
  }
}

TEST(OpenForReading, WorkFileReadersNameWhatStandsInTheirPlace) {
  for (const Stand& s : kNotRegular) {
    ScratchDir dir;
    std::string error;
    Endpoint origin, destination;
    std::vector<Waypoint> waypoints;
    std::vector<WindEntry> winds;
    s.make(kEndpointFile);
    EXPECT_FALSE(readEndpointFile(origin, destination, error));
    EXPECT_EQ(error, "origdest.$$$: not a regular file") << s.what;
    s.make(kRouteFile);
    EXPECT_FALSE(readRouteFile(waypoints, error));
    EXPECT_EQ(error, "route$$$.$$$: not a regular file") << s.what;
    EXPECT_FALSE(keepWaypoints({}, error));
    EXPECT_EQ(error, "route$$$.$$$: not a regular file") << s.what;
    s.make(kWindFile);
    EXPECT_FALSE(readWindFile(winds, error));
    EXPECT_EQ(error, "planwind.$$$: not a regular file") << s.what;
    s.make(kSupplementFile);
    SupplementValues values;
    values.origin = "KEEP";
    EXPECT_FALSE(readSupplementFile(values)) << s.what;
    EXPECT_EQ(values.origin, "KEEP");
  }
}

}  // namespace
}  // namespace common
