// Every program's command line as a pilot types it in a shell: --help and --version work
// anywhere, before any set-up is checked; other options are refused before anything is
// written; the programs' own arguments still reach them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

struct Program {
  const char* name;
  const char* synopsis;  // the first line of its help
  int refusedStatus = 255;
  bool takesDashWords = false;  // "-x" is one of its own arguments
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

const Program kPrograms[] = {
    {"plandesk", "usage: plandesk\n"},
    {"routegen", "usage: routegen ITEM...\n", 255, true},
    {"legtune", "usage: legtune [ALTITUDE [DEPARTURE]]\n"},
    {"logcalc", "usage: logcalc ALTITUDE AIRSPEED FUEL UNIT CLIMBSPEED CLIMBRATE FUELFLOW\n"},
    {"hardlog",
     "usage: hardlog ALTITUDE AIRSPEED FUEL UNIT CLIMBSPEED CLIMBRATE FUELFLOW DEPARTURE\n"},
    {"addendum", "usage: addendum\n"},
    {"mapdeck", "usage: mapdeck IDENT\n"},
    {"briefer", "usage: briefer [--departure HHMM]\n"},
    {"portseek", "usage: portseek [WORD...]\n"},
    {"routebook", "usage: routebook\n"},
    {"logshow", "usage: logshow\n"},
    {"planexport", "usage: planexport gpx|fpl [FILE]\n"},
    {"databuild",
     "usage: databuild --apt FILE --nav FILE --fix FILE --awy FILE --cities FILE --wmm FILE\n", 1},
    {"scdc", "usage: scdc compile SOURCE IMAGE\n"},
    {"prn2pdf", "usage: prn2pdf IN OUT\n"},
};

// Sets or removes an environment variable for one scope; the programs inherit it.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvVar() {
    if (had_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// A flight's folder where nothing is set up, or set up wrong: a settings file every program
// refuses, no terminal, no data besides what a test writes.
class ShellRun : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override { ScratchDir::write("platform.cfg", "this is no setting\n"); }

  std::vector<std::string> folder() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  EnvVar noData_{"NAVSUITE_DATA", nullptr};
  EnvVar notThePlanner_{"NAVSUITE_DISPLAY_FD", nullptr};
  ScratchDir dir_{"navsuite-cli-"};
};

TEST_P(ShellRun, HelpShowsTheSynopsisFilesAndExitStatuses) {
  const ProgramRun run = runProgram(GetParam().name, {"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.substr(0, std::string(GetParam().synopsis).size()), GetParam().synopsis)
      << run.out;
  EXPECT_NE(run.out.find("\nFiles:\n  "), std::string::npos) << run.out;
  EXPECT_TRUE(std::regex_search(run.out, std::regex("\nExit status:\n  \\d+  +\\w"))) << run.out;
  EXPECT_EQ(run.err, "");
  // Among other words too, and after an argument of the program's own.
  EXPECT_EQ(runProgram(GetParam().name, {"KLAX", "--help"}).out, run.out);
}

// Where --version finds the data cycle: cycle.txt of the working directory (the flight's
// folder), else that of the data directory; the folder's copy wins even when it is bad.
struct CycleCase {
  const char* folder;   // cycle.txt in the working directory, or none
  const char* dataDir;  // cycle.txt in NAVSUITE_DATA, or none
  const char* shown;    // the line --version shows
};

const CycleCase kCycleCases[] = {
    {nullptr, nullptr, "data cycle: unknown (no cycle.txt)\n"},
    {"2013-10-17 FlightGear 2013.10\n", nullptr, "data cycle: 2013-10-17 FlightGear 2013.10\n"},
    {nullptr, "2026-03-19 FAA NASR\n", "data cycle: 2026-03-19 FAA NASR\n"},
    {"2013-10-17 FlightGear 2013.10\r\n", "2026-03-19 FAA NASR\n",
     "data cycle: 2013-10-17 FlightGear 2013.10\n"},
    {"2013-02-29 a day that never was\n", "2026-03-19 FAA NASR\n",
     "data cycle: unknown (cycle.txt holds no data cycle)\n"},
};

TEST_P(ShellRun, VersionNamesTheSuiteAndTheDataCycleFound) {
  const std::regex first(std::string(GetParam().name) + R"( \(navsuite\) \d+\.\d+\.\d+\n)");
  for (const CycleCase& c : kCycleCases) {
    TempDir data;
    if (c.folder) ScratchDir::write("cycle.txt", c.folder);
    if (c.dataDir) ScratchDir::write((data.path() / "cycle.txt").string(), c.dataDir);
    EnvVar dataDir("NAVSUITE_DATA", data.path().c_str());
    const ProgramRun run = runProgram(GetParam().name, {"--version"});
    fs::remove("cycle.txt");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(run.out, match, first)) << run.out;
    EXPECT_EQ(match.position(0), 0);
    EXPECT_EQ(run.out.substr(match.length(0)), c.shown)
        << "folder " << (c.folder ? c.folder : "-") << ", data " << (c.dataDir ? c.dataDir : "-");
  }
}

TEST_P(ShellRun, AnUnknownOptionIsRefusedBeforeAnythingIsWritten) {
  std::vector<std::vector<std::string>> refused{{"--verbose"}, {"KLAX", "--verbose", "--help"}};
  if (!GetParam().takesDashWords) refused.push_back({"-q"}), refused.push_back({"-q", "--help"});
  for (const std::vector<std::string>& args : refused) {
    const ProgramRun run = runProgram(GetParam().name, args);
    EXPECT_EQ(run.status, GetParam().refusedStatus) << args[0];
    const std::string usage = std::string(GetParam().synopsis);
    EXPECT_NE(run.err.find(usage), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("unknown option"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(folder(), std::vector<std::string>{"platform.cfg"}) << GetParam().name;
  }
}

// "--" ends the options: the words after it are the program's, whatever they look like.
TEST_P(ShellRun, WordsAfterTwoDashesAreNoOptions) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--", "--help"}, {"--", "--version"}, {"--", "-q"}}) {
    const ProgramRun run = runProgram(GetParam().name, args);
    EXPECT_EQ(run.out.find("Exit status:"), std::string::npos) << args[1] << ": " << run.out;
    EXPECT_EQ(run.out.find("(navsuite)"), std::string::npos) << args[1] << ": " << run.out;
    EXPECT_EQ(run.err.find("unknown option"), std::string::npos) << args[1] << ": " << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, ShellRun, ::testing::ValuesIn(kPrograms), namedAsPrinted);

// The programs' own words reach them as before: each run ends where the program itself
// stops in an empty folder, saying so in its own words.
struct OwnWords {
  const char* program;
  std::vector<std::string> args;
  int status;
  const char* says;  // in what it wrote to either stream
};

std::string wordsOf(const OwnWords& c) {
  std::string words = c.program;
  for (const std::string& a : c.args) {
    words += " ";
    for (const char ch : a) words += ch == '-' ? std::string("minus") : std::string(1, ch);
  }
  return words;
}

void PrintTo(const OwnWords& c, std::ostream* os) { *os << wordsOf(c); }

class OwnArguments : public ::testing::TestWithParam<OwnWords> {
 protected:
  EnvVar noData_{"NAVSUITE_DATA", nullptr};
  EnvVar notThePlanner_{"NAVSUITE_DISPLAY_FD", nullptr};
  ScratchDir dir_{"navsuite-cli-"};
};

TEST_P(OwnArguments, StillReachTheProgram) {
  const OwnWords& c = GetParam();
  const ProgramRun run = runProgram(c.program, c.args);
  EXPECT_EQ(run.status, c.status);
  EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
  EXPECT_EQ(run.err.find("unknown option"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, OwnArguments,
    ::testing::Values(OwnWords{"routegen", {"SFO", "-rf"}, 255, "nav.idx"},
                      OwnWords{"logcalc",
                               {"-100", "120", "60", "G", "80", "500", "9.5"},
                               255,
                               "Unable to open origdest.$$$"},
                      OwnWords{"logcalc", {"8500", "120"}, 255, "usage: logcalc altitude"},
                      OwnWords{"hardlog",
                               {"8500", "120", "60", "P", "80", "500", "9.5", "!"},
                               255,
                               "Unable to open origdest.$$$"},
                      OwnWords{"hardlog",
                               {"8500", "120", "60", "G", "80", "500", "9.5", "-5"},
                               255,
                               "Unreasonable value Dep Time = -5"},
                      OwnWords{"legtune", {"-500"}, 255, "legtune: needs a terminal"},
                      OwnWords{"mapdeck", {}, 0, "Usage mapdeck ident\n"},
                      OwnWords{"mapdeck", {"KSFO", "KLAX"}, 0, "Usage mapdeck ident\n"},
                      OwnWords{"mapdeck", {"ksfo"}, 255, "Cant open apt.idx"},
                      OwnWords{"portseek", {"SAN", "JOSE"}, 0, "Searching SAN JOSE"},
                      OwnWords{"portseek", {"-"}, 0, "Searching -"},
                      OwnWords{"plandesk", {"x"}, 255, "plandesk: needs a terminal"},
                      OwnWords{"routebook", {}, 255, "routebook: needs a terminal"},
                      OwnWords{"briefer", {}, 255, "briefer: needs a terminal"},
                      OwnWords{"logshow", {}, 255, "Unable to open fplanout.$$$"},
                      OwnWords{"addendum", {}, 0, ""},
                      OwnWords{"databuild", {"--apt", "a.dat"}, 1, "usage: databuild"},
                      OwnWords{"scdc", {"explode", "a", "b"}, 2, "usage: scdc compile"},
                      OwnWords{
                          "scdc", {"decompile", "absent.scd", "-"}, 1, "cannot read absent.scd"},
                      OwnWords{"prn2pdf", {"absent.prn", "out.pdf"}, 1, "cannot read absent.prn"}),
    namedAsPrinted);

// After "--" the words that look like options are the program's own too: each reaches the
// program, which says so in its own words (an ident, an item, a file named).
INSTANTIATE_TEST_SUITE_P(
    AfterTwoDashes, OwnArguments,
    ::testing::Values(
        OwnWords{"routegen", {"--", "--help"}, 255, "--HELP Invalid Routing Data"},
        OwnWords{"mapdeck", {"--", "--x"}, 255, "Cant open apt.idx"},
        OwnWords{"mapdeck", {"--"}, 0, "Usage mapdeck ident\n"},
        OwnWords{"portseek", {"--", "--help"}, 0, "Searching --HELP"},
        OwnWords{"logcalc", {"--", "8500", "120"}, 255, "usage: logcalc altitude"},
        OwnWords{"logcalc",
                 {"--", "-100", "120", "60", "G", "80", "500", "9.5"},
                 255,
                 "Unable to open origdest.$$$"},
        OwnWords{"hardlog",
                 {"--", "8500", "120", "60", "G", "80", "500", "9.5", "-5"},
                 255,
                 "Unreasonable value Dep Time = -5"},
        OwnWords{"logshow", {"--"}, 255, "Unable to open fplanout.$$$"},
        OwnWords{"databuild",
                 {"--nasr", "--wmm", "absent.json", "--", "--absent", "out"},
                 1,
                 "cannot read absent.json"},
        OwnWords{"databuild",
                 {"--nasr", "--date", "2026.0", "--", "--wmm", "out"},
                 1,
                 "no wmm-2025.json in the data directories"},
        OwnWords{"briefer", {"--", "--fetch"}, 255, "airport idents go with --fetch"},
        OwnWords{"scdc", {"decompile", "--", "--absent.scd", "-"}, 1, "cannot read --absent.scd"},
        OwnWords{"prn2pdf", {"--", "--absent.prn", "out.pdf"}, 1, "cannot read --absent.prn"}),
    namedAsPrinted);

// The planner's children take the words the pilot typed as the planner passed them: a
// routing word or an ident that looks like an option is still the pilot's word.
TEST(StartedByThePlanner, WordsThatLookLikeOptionsAreThePilots) {
  EnvVar noData("NAVSUITE_DATA", nullptr);
  EnvVar inherited("NAVSUITE_DISPLAY_FD", "99");
  ScratchDir dir("navsuite-cli-");
  ProgramRun run = runProgram("routegen", {"--help"});
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("--HELP Invalid Routing Data"), std::string::npos) << run.err;
  run = runProgram("mapdeck", {"--x"});
  EXPECT_EQ(run.status, 255);
  EXPECT_NE(run.err.find("Cant open apt.idx"), std::string::npos) << run.err;
}

}  // namespace
