// The scdc program as the build runs it, and the sample image the build compiled with it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"
#include "tools/scd/image_source.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void spit(const fs::path& p, const std::string& data) {
  std::ofstream(p, std::ios::binary) << data;
}

class Scdc : public ::testing::Test {
 protected:
  void SetUp() override { scdc_ = SCDC_PATH; }

  // Runs scdc with the arguments; standard output and error land in out.txt and err.txt.
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), scdc_.string());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (dir_ / "out.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (dir_ / "err.txt").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string err() { return slurp(dir_ / "err.txt"); }
  std::string out() { return slurp(dir_ / "out.txt"); }
  std::string path(const char* name) { return (dir_ / name).string(); }

  fs::path scdc_;
  TempDir scratch_{"scdc_test."};
  const fs::path dir_ = scratch_.path();
};

fs::path sampleSource() { return SAMPLE_SOURCE; }

TEST_F(Scdc, CompilesDecompilesAndCompilesBackToTheSameBytes) {
  ASSERT_EQ(run({"compile", sampleSource().string(), path("a.scd")}), 0) << err();
  const std::string image = slurp(path("a.scd"));
  ASSERT_EQ(image.size(), 3840u);
  ASSERT_EQ(run({"decompile", path("a.scd"), path("a.txt")}), 0) << err();
  ASSERT_EQ(run({"compile", path("a.txt"), path("b.scd")}), 0) << err();
  EXPECT_EQ(slurp(path("b.scd")), image);
  ASSERT_EQ(run({"decompile", path("a.scd")}), 0);
  EXPECT_EQ(out(), slurp(path("a.txt")));
  EXPECT_TRUE(err().empty());
}

TEST_F(Scdc, ShortAndLongImagesAreShownWithAWarning) {
  struct Case {
    std::size_t bytes;
    const char* warning;
  };
  for (const Case& c : {Case{0, "0 bytes, not 3840"}, Case{100, "100 bytes, not 3840"},
                        Case{5000, "bytes after the first 3840 ignored"}}) {
    SCOPED_TRACE(c.bytes);
    spit(path("odd.scd"), std::string(c.bytes, 'A'));
    ASSERT_EQ(run({"decompile", path("odd.scd"), path("odd.txt")}), 0);
    EXPECT_NE(err().find(c.warning), std::string::npos) << err();
    ASSERT_EQ(run({"compile", path("odd.txt"), path("odd2.scd")}), 0) << err();
    const std::string back = slurp(path("odd2.scd"));
    const std::size_t kept = std::min<std::size_t>(c.bytes, 3840);
    EXPECT_EQ(back.substr(0, kept), std::string(kept, 'A'));
    EXPECT_EQ(back.substr(kept), std::string(3840 - kept, '\0'));
  }
}

TEST_F(Scdc, AFailedCompileNamesTheLineAndLeavesTheOldImage) {
  spit(path("old.scd"), "previous");
  std::string source = slurp(sampleSource());
  source.replace(source.find("legend"), 6, "legenda");
  spit(path("bad.txt"), source);
  EXPECT_EQ(run({"compile", path("bad.txt"), path("old.scd")}), 1);
  EXPECT_NE(err().find(path("bad.txt") + ":"), std::string::npos) << err();
  EXPECT_NE(err().find("expected \"legend\""), std::string::npos) << err();
  EXPECT_EQ(slurp(path("old.scd")), "previous");
  for (const auto& entry : fs::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().string().find(".tmp."), std::string::npos) << entry.path();
  }
}

TEST_F(Scdc, MissingFilesAndWrongUsage) {
  EXPECT_EQ(run({"compile", path("absent.txt"), path("x.scd")}), 1);
  EXPECT_NE(err().find("cannot read"), std::string::npos);
  EXPECT_FALSE(fs::exists(path("x.scd")));
  EXPECT_EQ(run({"decompile", path("absent.scd")}), 1);
  EXPECT_EQ(run({"compile", path("only-one")}), 2);
  EXPECT_EQ(run({}), 2);
  EXPECT_EQ(run({"explode", "a", "b"}), 2);
  EXPECT_NE(err().find("usage"), std::string::npos);
  spit(path("huge.txt"), std::string((1 << 20) + 1, '#'));
  EXPECT_EQ(run({"compile", path("huge.txt"), path("x.scd")}), 1);
  EXPECT_NE(err().find("not an image source"), std::string::npos);
}

// The build compiled the sample with the screen-image rule; check a few of its cells.
TEST(SampleImage, TheBuildCompiledTheNoticeBox) {
  const std::string image = slurp(SAMPLE_SCD);
  ASSERT_EQ(image.size(), 3840u);
  auto cell = [&](int row, int col) {
    const std::size_t at = (std::size_t(row - 1) * 80 + std::size_t(col - 1)) * 2;
    return std::pair<uint8_t, uint8_t>(uint8_t(image[at]), uint8_t(image[at + 1]));
  };
  EXPECT_EQ(cell(13, 17), std::make_pair(uint8_t(201), uint8_t(52)));
  EXPECT_EQ(cell(13, 18), std::make_pair(uint8_t(205), uint8_t(52)));
  EXPECT_EQ(cell(13, 63), std::make_pair(uint8_t(187), uint8_t(52)));
  EXPECT_EQ(cell(17, 17), std::make_pair(uint8_t(200), uint8_t(52)));
  EXPECT_EQ(cell(17, 63), std::make_pair(uint8_t(188), uint8_t(52)));
  EXPECT_EQ(cell(15, 17), std::make_pair(uint8_t(186), uint8_t(52)));
  EXPECT_EQ(cell(12, 17), std::make_pair(uint8_t(' '), uint8_t(7)));
  EXPECT_EQ(cell(1, 1).second, 30);
  std::string title;
  for (int col = 30; col < 30 + 21; ++col) title += char(cell(15, col).first);
  EXPECT_EQ(title, "Computing Flight Plan");
  EXPECT_EQ(cell(24, 80), std::make_pair(uint8_t(' '), uint8_t(7)));
}

}  // namespace
