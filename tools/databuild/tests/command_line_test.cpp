// The databuild program as a command: its usage, its exit statuses, and sources it cannot
// make sense of.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"
#include "tools/databuild/tests/fixture_build.h"

namespace {

std::vector<std::string> fixtureArgs(const std::string& cities, const std::string& out) {
  return {"--apt",    fixturePath("apt.dat"),
          "--nav",    fixturePath("nav.dat"),
          "--fix",    fixturePath("fix.dat"),
          "--awy",    fixturePath("awy.dat"),
          "--cities", cities,
          "--wmm",    fixturePath("wmm-2025.json"),
          "--date",   kFixtureModelDate,
          "--out",    out};
}

const char* kCitiesSql =
    "CREATE TABLE airports (icao TEXT, faa TEXT, local TEXT, city TEXT, state TEXT,"
    " country_code TEXT, latitude REAL, longitude REAL);";

// The fixture's city/state database, whose area the fixture's airports lie in.
std::string fixtureCitiesSql() {
  std::ifstream in(fixturePath("airports.sql"));
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DatabuildCommand, RefusesAnIncompleteCommandLine) {
  ScratchDir dir;
  for (const auto& args : std::vector<std::vector<std::string>>{
           {}, {"--apt"}, {"--apt", "a", "--nav", "b"}, {"--bogus", "x"}}) {
    ProgramRun run = runProgram("databuild", args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("usage: databuild"), std::string::npos);
  }
}

// Without --out the data goes only into a data directory an install made; the build's own
// databuild has none beside its bin/ and must not make one that nothing reads.
TEST(DatabuildCommand, WithoutAnOutputDirectoryRefusesWhenNotInstalled) {
  ScratchDir dir;
  ASSERT_EQ(makeSqliteFromSql(kCitiesSql, "cities.sqlite"), "");
  auto args = fixtureArgs("cities.sqlite", "out");
  args.resize(args.size() - 2);
  const std::filesystem::path beside =
      std::filesystem::path(programPath("databuild")).parent_path().parent_path() / "share";
  ASSERT_FALSE(std::filesystem::exists(beside)) << beside;
  ProgramRun run = runProgram("databuild", args);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no installed data directory " + (beside / "navsuite").string() +
                         "; name one with --out"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(beside));
  EXPECT_FALSE(ScratchDir::exists("apt.idx")) << "nor into the working directory";
}

TEST(DatabuildCommand, RefusesAModelDateOrCoefficientFileItCannotUse) {
  ScratchDir dir;
  ASSERT_EQ(makeSqliteFromSql(kCitiesSql, "cities.sqlite"), "");
  ScratchDir::write("broken.json", "{\"n_max\": 12}");
  struct Case {
    const char* option;
    const char* value;
    const char* message;
  } cases[] = {
      {"--date", "2031.0", "lies outside 2024.866 to 2029.866"},  // the model's validity
      {"--date", "2024-11-01", "lies outside"},
      {"--date", "soon", "neither a decimal year nor YYYY-MM-DD"},
      {"--wmm", "missing.json", "missing.json"},
      {"--wmm", "broken.json", "broken.json"},
  };
  for (const Case& c : cases) {
    auto args = fixtureArgs("cities.sqlite", "out");
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
      if (args[i] == c.option) args[i + 1] = c.value;
    ProgramRun run = runProgram("databuild", args);
    EXPECT_EQ(run.status, 1) << c.value;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.value << ": " << run.err;
    EXPECT_FALSE(ScratchDir::exists("out/apt.idx")) << c.value;
  }
}

TEST(DatabuildCommand, NamesASourceItCannotReadAndWritesNothing) {
  ScratchDir dir;
  ASSERT_EQ(makeSqliteFromSql(kCitiesSql, "cities.sqlite"), "");
  auto args = fixtureArgs("cities.sqlite", "out");
  args[3] = "missing-nav.dat.gz";
  ProgramRun run = runProgram("databuild", args);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("missing-nav.dat.gz"), std::string::npos);
  EXPECT_FALSE(ScratchDir::exists("out/nav.idx"));
}

TEST(DatabuildCommand, AFailedWriteLeavesTheOldFilesAsTheyWere) {
  ScratchDir dir;
  ASSERT_EQ(makeSqliteFromSql(fixtureCitiesSql(), "cities.sqlite"), "");
  ScratchDir::write("not-a-dir", "x");
  ProgramRun run = runProgram("databuild", fixtureArgs("cities.sqlite", "not-a-dir/out"));
  EXPECT_EQ(run.status, 2);

  std::filesystem::create_directory("out");
  ScratchDir::write("out/apt.idx", "old");
  std::filesystem::create_directory("out/nav.dat");  // a directory where a file must go
  ScratchDir::write("out/nav.dat/keep", "x");
  run = runProgram("databuild", fixtureArgs("cities.sqlite", "out"));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(ScratchDir::read("out/apt.idx"), "old")
      << "all files are put in place together or not at all";
  for (const auto& entry : std::filesystem::directory_iterator("out"))
    EXPECT_NE(entry.path().extension(), ".part") << "no temporary file is left behind";
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_EQ(entry.path().filename().string().rfind(".out.build-", 0), std::string::npos)
        << "nor a build directory beside it";
}

// Sources of nonsense are read and derived to the end, and the build is then refused: it
// would leave nothing a pilot could plan with.
TEST(DatabuildCommand, SourcesOfAnyContentAreRefusedWithoutCrashing) {
  ScratchDir dir;
  ASSERT_EQ(makeSqliteFromSql(kCitiesSql, "cities.sqlite"), "");
  std::mt19937 random(20131010);
  std::string noise(200000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  // Lines that look like rows but hold nonsense: huge numbers, NaN, missing fields.
  std::string rows =
      "1 99999999999 1 0 KXXX\n100 nan 1 0 0 0 9 0 09 inf -122 0 0 0 0 0 0 27 37 1e308 0 0 0 0 0 "
      "0\n"
      "10 37 -122 17x 1e300 1e300 0 0 1e300 121121 1\n50 -5 ATIS\n54 999999999999 TWR\n"
      "3 37 -122 1e40 1e40 1e40 1e300 ABC NAME VOR\n2 37 -122 0 0 0 0 \n"
      "WESTY 37 -122 EASTY 37 -121 1 0 0 V-J--V99999999999999\n"
      "ABCDE 37 nan ABCDF 38 -121 1 0 0 V1\n 37.0 -122.0\n";
  ScratchDir::write("noise.dat", noise);
  ScratchDir::write("rows.dat", rows + noise.substr(0, 5000) + rows);
  for (const char* source : {"noise.dat", "rows.dat"}) {
    ProgramRun run =
        runProgram("databuild", {"--apt", source, "--nav", source, "--fix", source, "--awy", source,
                                 "--cities", "cities.sqlite", "--wmm", fixturePath("wmm-2025.json"),
                                 "--date", kFixtureModelDate, "--out", "out"});
    EXPECT_EQ(run.status, 1) << source << ": " << run.err;
    EXPECT_NE(run.err.find(std::string("databuild: ") + source + ": "), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(": nothing written"), std::string::npos) << run.err;
    EXPECT_FALSE(ScratchDir::exists("out")) << source;
  }
}

// "--" ends the options: a subscription folder or an output directory named like an option
// comes after it, and no word after it is taken as an option.
TEST(DatabuildCommand, WordsAfterTwoDashesAreOperandsWhateverTheyLookLike) {
  ScratchDir dir;
  std::filesystem::copy(fixturePath("nasr"), "--nasr");
  const std::string wmm = fixturePath("wmm-2025.json");
  ProgramRun run = runProgram(
      "databuild", {"--nasr", "--wmm", wmm, "--date", kFixtureModelDate, "--", "--nasr", "--out"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("data written to --out\n"), std::string::npos) << run.out;
  run = runProgram("databuild", {"--nasr", fixturePath("nasr"), "plain", "--wmm", wmm, "--date",
                                 kFixtureModelDate});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* file : {"apt.idx", "apt.dat", "nav.dat", "low.dat", "cycle.txt"})
    EXPECT_EQ(ScratchDir::read(std::string("--out/") + file),
              ScratchDir::read(std::string("plain/") + file))
        << file;

  struct Refused {
    std::vector<std::string> args;
    const char* says;
  };
  const auto fleet = fixtureArgs("cities.sqlite", "fleet");
  std::vector<std::string> fleetThenOut = fleet;
  fleetThenOut.insert(fleetThenOut.end(), {"--", "--out", "elsewhere"});
  const Refused refused[] = {
      {{"--nasr", "--", "--nasr"}, "usage: databuild"},  // DIR missing
      {{"--nasr", "--wmm", wmm, "--", "--nasr", "elsewhere", "--date", kFixtureModelDate},
       "usage: databuild"},
      {{"--nasr", "--", "--nasr", "elsewhere", "extra"}, "usage: databuild"},
      {fleetThenOut, "usage: databuild"},  // the FlightGear form has no operands
      {{"--nasr", "--sub", "elsewhere"}, "unknown option --sub"},
  };
  ASSERT_EQ(makeSqliteFromSql(fixtureCitiesSql(), "cities.sqlite"), "");
  for (const Refused& c : refused) {
    run = runProgram("databuild", c.args);
    std::string words;
    for (const std::string& a : c.args) words += " " + a;
    EXPECT_EQ(run.status, 1) << words;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << words << ": " << run.err;
    EXPECT_FALSE(ScratchDir::exists("elsewhere")) << words;
    EXPECT_FALSE(ScratchDir::exists("fleet")) << words;
  }
}

}  // namespace
