/*
 * Checks how LineSource splits plain and gzip files into lines and how it reports trouble. Each
 * test works in its own scratch directory, writes its input there and mostly reads it back through
 * allLines. That helper asks for lines until none is left and then fetches the error.
 */
#include "tools/databuild/line_source.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace databuild {
namespace {

std::vector<std::string> allLines(const std::string& path, std::string* error = nullptr) {
  LineSource source(path);
  std::vector<std::string> lines;
  // A view does not own its characters, so each line is copied into a string that outlives the
  // source.
  std::string_view line;
  while (source.next(line)) lines.emplace_back(line);
  // Read after the loop, because next returns false both at the end of the data and on a failure.
  if (error) *error = source.error();
  return lines;
}

void writeGzip(const std::string& path, const std::string& bytes) {
  gzFile f = gzopen(path.c_str(), "wb");
  gzwrite(f, bytes.data(), static_cast<unsigned>(bytes.size()));
  gzclose(f);
}

TEST(LineSource, ReadsPlainAndGzipFilesWithEitherLineEnd) {
  ScratchDir dir;
  const std::string text = "I\r\n810 Version\r\nlast\nno end";
  ScratchDir::write("plain.dat", text);
  writeGzip("packed.dat.gz", text);
  const std::vector<std::string> want{"I", "810 Version", "last", "no end"};
  EXPECT_EQ(allLines("plain.dat"), want);
  EXPECT_EQ(allLines("packed.dat.gz"), want);
}

TEST(LineSource, CutsAnOverlongLineAndGoesOnAfterIt) {
  ScratchDir dir;
  std::string huge(3 * 1024 * 1024, 'x');  // longer than the read block
  ScratchDir::write("long.dat", "first\n" + huge + "\nafter\n");
  auto lines = allLines("long.dat");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].size(), LineSource::kMaxLine);
  EXPECT_EQ(lines[2], "after");
}

TEST(LineSource, ReportsAMissingFileAndATruncatedStream) {
  ScratchDir dir;
  LineSource missing("absent.dat.gz");
  EXPECT_FALSE(missing.isOpen());
  EXPECT_NE(missing.error().find("absent.dat.gz"), std::string::npos);

  std::string text;
  // The step of 7919 varies the digits, so the rows do not shrink to almost nothing when packed.
  for (int i = 0; i < 20000; ++i) text += "row " + std::to_string(i * 7919) + "\n";
  writeGzip("whole.gz", text);
  std::string packed = ScratchDir::read("whole.gz");
  // Half of the file lacks the gzip trailer with checksum and length, so its end cannot pass for a
  // proper one.
  ScratchDir::write("cut.gz", packed.substr(0, packed.size() / 2));
  std::string error;
  auto lines = allLines("cut.gz", &error);
  EXPECT_LT(lines.size(), 20000u);
  EXPECT_FALSE(error.empty()) << "a cut download must not pass for a whole source";
}

}  // namespace
}  // namespace databuild
