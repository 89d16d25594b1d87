// The options every program answers: which words are options, and what they print.
#include "platform/base/program_options.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "common/text/data_cycle.h"
#include "common/text/data_path.h"
#include "platform/base/process.h"
#include "tests/support/case_names.h"
#include "tests/support/scratch_dir.h"

namespace platform {
namespace {

struct DecisionCase {
  DashWords dashWords;
  std::vector<std::string> arguments;
  OptionAction action;
  std::string word;  // the option refused
};

std::string wordsOf(const DecisionCase& c) {
  static const char* const kDash[] = {"options", "numbers", "arguments"};
  std::string words = kDash[static_cast<int>(c.dashWords)];
  for (const std::string& a : c.arguments) {
    words += a.empty() ? " empty" : " ";
    for (const char ch : a)
      words += ch == '-' ? std::string(" dash ") : ch == '.' ? " dot " : std::string(1, ch);
  }
  return words;
}

void PrintTo(const DecisionCase& c, std::ostream* os) { *os << wordsOf(c); }

class OptionWords : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(OptionWords, DecideWhatTheProgramDoes) {
  const DecisionCase& c = GetParam();
  const ProgramHelp help{.name = "p", .dashWords = c.dashWords};
  const OptionDecision decision = decideOptions(c.arguments, help);
  EXPECT_EQ(decision.action, c.action);
  if (c.action == OptionAction::refuse) {
    EXPECT_EQ(decision.word, c.word);
  }
}

using enum DashWords;
constexpr OptionAction kRun = OptionAction::run, kHelp = OptionAction::help,
                       kVersion = OptionAction::version, kRefuse = OptionAction::refuse;

INSTANTIATE_TEST_SUITE_P(
    Words, OptionWords,
    ::testing::Values(
        DecisionCase{options, {}, kRun, ""}, DecisionCase{options, {"KLAX"}, kRun, ""},
        DecisionCase{options, {"-"}, kRun, ""},  // a lone dash is a word
        DecisionCase{options, {""}, kRun, ""}, DecisionCase{options, {"--help"}, kHelp, ""},
        DecisionCase{options, {"KLAX", "--version"}, kVersion, ""},
        DecisionCase{options, {"--Help"}, kRefuse, "--Help"},
        DecisionCase{options, {"-h"}, kRefuse, "-h"},
        // "--" ends the options: every word after it is an argument.
        DecisionCase{options, {"--"}, kRun, ""}, DecisionCase{options, {"--", "--help"}, kRun, ""},
        DecisionCase{options, {"KLAX", "--", "-x", "--version"}, kRun, ""},
        DecisionCase{options, {"--bogus", "--", "x"}, kRefuse, "--bogus"},
        DecisionCase{options, {"--help", "--", "x"}, kHelp, ""},
        DecisionCase{options, {"-5"}, kRefuse, "-5"},                      // no numbers taken
        DecisionCase{options, {"--bogus", "--help"}, kRefuse, "--bogus"},  // the first decides
        DecisionCase{options, {"--help", "--bogus"}, kHelp, ""},
        DecisionCase{numbers, {"-100", "120", "-.5", "-0"}, kRun, ""},
        DecisionCase{numbers, {"-5", "--version"}, kVersion, ""},
        DecisionCase{numbers, {"8500", "-x"}, kRefuse, "-x"},
        DecisionCase{numbers, {"--5"}, kRefuse, "--5"},
        DecisionCase{numbers, {"-+5"}, kRefuse, "-+5"},
        DecisionCase{numbers, {"500", "-infinity", "-INF", "-NaN"}, kRun, ""},  // figures read as 0
        DecisionCase{numbers, {"-in"}, kRefuse, "-in"},
        DecisionCase{numbers, {"-n"}, kRefuse, "-n"},
        DecisionCase{arguments, {"SFO", "-rf", "-V25"}, kRun, ""},
        DecisionCase{arguments, {"SFO", "--rf"}, kRefuse, "--rf"},
        DecisionCase{arguments, {"-x", "--help"}, kHelp, ""}),
    namedAsPrinted);

TEST(OwnOptions, PassThroughWithTheirValues) {
  const ProgramHelp help{.name = "p", .ownOptions = {"--out", "--date"}};
  EXPECT_EQ(decideOptions({"--out", "DIR", "--date", "2026.0"}, help).action, OptionAction::run);
  // The value of an option of the program's own is never an option, even one that looks it.
  EXPECT_EQ(decideOptions({"--out", "--help"}, help).action, OptionAction::run);
  EXPECT_EQ(decideOptions({"--out"}, help).action, OptionAction::run);  // the program says
  const OptionDecision other = decideOptions({"--out", "DIR", "--apt", "x"}, help);
  EXPECT_EQ(other.action, OptionAction::refuse);
  EXPECT_EQ(other.word, "--apt");
  EXPECT_EQ(decideOptions({"--out", "DIR", "--help"}, help).action, OptionAction::help);
}

TEST(OwnFlags, PassThroughWithoutAValue) {
  const ProgramHelp help{.name = "p", .ownOptions = {"--out"}, .ownFlags = {"--nasr"}};
  // The word after a flag is the program's again: here the "--" that ends the options.
  const OptionDecision ended = decideOptions({"--nasr", "--", "--x"}, help);
  EXPECT_EQ(ended.action, OptionAction::run);
  EXPECT_EQ(ended.endOfOptions, 1);
  const OptionDecision refused = decideOptions({"--nasr", "--x"}, help);
  EXPECT_EQ(refused.action, OptionAction::refuse);
  EXPECT_EQ(refused.word, "--x");
  EXPECT_EQ(decideOptions({"--out", "--", "--x"}, help).action, OptionAction::refuse)
      << "an option's value \"--\" is its value, not the end of the options";
}

// takeStandardOptions takes the "--" out and says where the words after it begin.
TEST(TakeStandardOptions, SaysWhereTheWordsAfterTwoDashesBegin) {
  ::unsetenv(kDisplayFdEnv);  // not started by the planner
  const ProgramHelp help{.name = "p", .ownOptions = {"--out"}, .ownFlags = {"--nasr"}};
  struct Case {
    std::vector<std::string> words;  // argv
    std::vector<std::string> taken;  // argv after
    int operandsFrom;
  } cases[] = {
      {{"p", "--nasr", "--", "--x", "y"}, {"p", "--nasr", "--x", "y"}, 2},
      {{"p", "--", "--"}, {"p", "--"}, 1},
      {{"p", "--out", "--", "a"}, {"p", "--out", "--", "a"}, 4},
      {{"p", "a", "b"}, {"p", "a", "b"}, 3},
  };
  for (Case& c : cases) {
    std::vector<char*> argv;
    for (std::string& w : c.words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(c.words.size());
    EXPECT_EQ(takeStandardOptions(argc, argv.data(), help), c.operandsFrom) << c.words[1];
    EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.begin() + argc), c.taken) << c.words[1];
    EXPECT_EQ(argv[argc], nullptr);
  }
}

const ProgramHelp kTwoForms{
    .name = "tool",
    .synopsis = "tool make A B\ntool undo A",
    .description = "Makes B from A.",
    .files = "A  the source\nB  the result",
    .exitStatus = "0  done\n1  failed",
};

TEST(HelpText, SynopsisWhatItDoesFilesAndExitStatuses) {
  EXPECT_EQ(helpText(kTwoForms),
            "usage: tool make A B\n"
            "       tool undo A\n"
            "       tool --help | --version\n"
            "\n"
            "Makes B from A.\n"
            "\n"
            "Files:\n"
            "  A  the source\n"
            "  B  the result\n"
            "\n"
            "Exit status:\n"
            "  0  done\n"
            "  1  failed\n");
}

TEST(UsageText, NamesTheOptionAndEveryForm) {
  EXPECT_EQ(usageText(kTwoForms, "-q"),
            "tool: unknown option -q\n"
            "usage: tool make A B\n"
            "       tool undo A\n"
            "Try 'tool --help'.\n");
}

// No NAVSUITE_DATA for one scope: only the working directory (and no installed data beside
// the test program) is searched.
class NoDataVariable {
 public:
  NoDataVariable() {
    if (const char* old = std::getenv(common::kDataDirectoryVariable)) old_ = old, had_ = true;
    ::unsetenv(common::kDataDirectoryVariable);
  }
  ~NoDataVariable() {
    if (had_) ::setenv(common::kDataDirectoryVariable, old_.c_str(), 1);
  }

 private:
  std::string old_;
  bool had_ = false;
};

TEST(VersionText, NamesTheSuiteVersionAndTheDataCycleFound) {
  NoDataVariable noVariable;
  ScratchDir flight;
  const std::string first = "tool (navsuite) " + std::string(suiteVersion()) + "\n";
  EXPECT_EQ(versionText("tool"), first + "data cycle: unknown (no cycle.txt)\n");
  ScratchDir::write("cycle.txt", "2013-10-17 FlightGear 2013.10\n");
  EXPECT_EQ(versionText("tool"), first + "data cycle: 2013-10-17 FlightGear 2013.10\n");
  ScratchDir::write("cycle.txt", "2013-02-30 FlightGear\n");
  EXPECT_EQ(versionText("tool"), first + "data cycle: unknown (cycle.txt holds no data cycle)\n");
}

TEST(SuiteVersion, IsThreeNumbers) {
  const std::string version(suiteVersion());
  int major = -1, minor = -1, patch = -1;
  char end = 0;
  EXPECT_EQ(std::sscanf(version.c_str(), "%d.%d.%d%c", &major, &minor, &patch, &end), 3) << version;
}

}  // namespace
}  // namespace platform
