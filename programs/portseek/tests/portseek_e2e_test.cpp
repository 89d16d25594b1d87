// portseek end to end: on a pseudo-terminal (paging, Escape, the typed text), from a pipe
// (the whole listing, no pauses), and run by the shell's Alt-S.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "portseek/tests/airport_records.h"
#include "tests/harness/program_session.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {

using harness::Key;
using harness::Session;

constexpr const char* kPrompt = "Any key to continue. ESC to quit search";

std::string trimmed(std::string row) { return row.substr(0, row.find_last_not_of(' ') + 1); }
std::string lineOf(int i) {
  std::string line = pineLine(i);
  line.pop_back();
  return line;
}

Session onTerminal(int matches, std::vector<std::string> args) {
  return Session({.program = "portseek",
                  .args = std::move(args),
                  .files = {{"apt.dat", aptDat(pineAirports(matches))}}});
}

TEST(PortseekOnTerminal, FullPageWaitsAndEscapeEndsAtOnce) {
  Session s = onTerminal(30, {"pine"});
  ASSERT_TRUE(s.waitForText(kPrompt));
  s.settle();
  EXPECT_EQ(trimmed(s.displayRow(1)), "Searching PINE");
  EXPECT_EQ(trimmed(s.displayRow(2)), lineOf(1));
  EXPECT_EQ(trimmed(s.displayRow(23)), lineOf(22));
  EXPECT_EQ(trimmed(s.displayRow(24)), "");
  EXPECT_EQ(trimmed(s.displayRow(25)), std::string(16, ' ') + kPrompt);
  // What the user sees, through a terminal emulator.
  EXPECT_EQ(trimmed(s.screenRow(23)), lineOf(22));
  EXPECT_EQ(trimmed(s.screenRow(25)), std::string(16, ' ') + kPrompt);
  EXPECT_TRUE(s.running());

  s.press(Key::Esc);
  EXPECT_EQ(s.waitExit(), 0);
  EXPECT_EQ(s.displayText().find(lineOf(23)), std::string::npos);
  EXPECT_EQ(trimmed(s.displayRow(23)), lineOf(22));
}

TEST(PortseekOnTerminal, AnyOtherKeyClearsAndGoesOn) {
  Session s = onTerminal(50, {"PINE"});
  ASSERT_TRUE(s.waitForText(kPrompt));
  s.type(" ");
  ASSERT_TRUE(s.waitForDisplayText(lineOf(44)));
  s.settle();
  EXPECT_EQ(trimmed(s.displayRow(1)), lineOf(23));
  EXPECT_EQ(trimmed(s.displayRow(22)), lineOf(44));
  EXPECT_EQ(trimmed(s.displayRow(25)), std::string(16, ' ') + kPrompt);
  EXPECT_TRUE(s.running());

  s.press(Key::F2);  // a key without a character goes on as well
  EXPECT_EQ(s.waitExit(), 0);
  s.settle();
  EXPECT_EQ(trimmed(s.displayRow(1)), lineOf(45));
  EXPECT_EQ(trimmed(s.displayRow(6)), lineOf(50));
  EXPECT_EQ(trimmed(s.displayRow(7)), "");
  EXPECT_EQ(trimmed(s.displayRow(25)), "");
  EXPECT_EQ(trimmed(s.screenRow(6)), lineOf(50));
}

TEST(PortseekOnTerminal, WordsOfTheCommandLineAreOneText) {
  Session s = onTerminal(12, {"pine", "000"});  // airports 1 to 9
  EXPECT_EQ(s.waitExit(), 0);
  s.settle();
  EXPECT_EQ(trimmed(s.displayRow(1)), "Searching PINE 000");
  EXPECT_EQ(trimmed(s.displayRow(2)), lineOf(1));
  EXPECT_EQ(trimmed(s.displayRow(10)), lineOf(9));
  EXPECT_EQ(trimmed(s.displayRow(11)), "");
}

TEST(PortseekOnTerminal, AsksForTheTextWhenNoneIsGiven) {
  Session s = onTerminal(12, {});
  ASSERT_TRUE(s.waitForText("Enter Search data: "));
  s.type("pine 000\n");  // airports 1 to 9
  EXPECT_EQ(s.waitExit(), 0);
  s.settle();
  EXPECT_EQ(trimmed(s.displayRow(1)), "Enter Search data: pine 000");
  EXPECT_EQ(trimmed(s.displayRow(2)), "Searching PINE 000");
  EXPECT_EQ(trimmed(s.displayRow(3)), lineOf(1));
  EXPECT_EQ(trimmed(s.displayRow(11)), lineOf(9));
  EXPECT_EQ(trimmed(s.displayRow(12)), "");
}

TEST(PortseekOnTerminal, MissingFileSaysSoAndEndsWithZero) {
  Session s({.program = "portseek", .args = {"PINE"}});
  EXPECT_EQ(s.waitExit(), 0);
  s.settle();
  EXPECT_NE(s.displayText().find("Unable to open apt.dat"), std::string::npos);
  EXPECT_NE(s.output().find("Unable to open apt.dat"), std::string::npos);
}

TEST(PortseekFromPipe, ListsEveryMatchWithoutPauses) {
  ScratchDir dir;
  ScratchDir::write("apt.dat", aptDat(pineAirports(50)));
  std::string listing;
  for (int i = 1; i <= 50; ++i) listing += pineLine(i);

  ProgramRun run = runProgram("portseek", {"pine"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Searching PINE\n" + listing);
  EXPECT_EQ(run.err, "");

  // The text from standard input, when no argument names it.
  run = runProgram("portseek", {}, "pine\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Enter Search data: Searching PINE\n" + listing);

  // An empty line searches for the empty text: every airport with a name.
  run = runProgram("portseek", {}, "\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("OAK  OAKLAND INTL"), std::string::npos);
  EXPECT_NE(run.out.find("ELM  ELM GROVE"), std::string::npos);

  // No input at all: nothing to search for.
  run = runProgram("portseek", {}, "");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Enter Search data: ");
}

// From a Unix shell the words are one text, joined by one blank in their order.
TEST(PortseekFromPipe, AllArgumentsAreOneText) {
  ScratchDir dir;
  const std::vector<aerodata::AirportRecord> airports{
      airportOf("SJC", "NORMAN Y MINETA SAN JOSE INTL", "SAN JOSE", "CA"),
      airportOf("SQL", "SAN CARLOS", "SAN CARLOS", "CA"),
      airportOf("JOS", "JOSE FIELD", "SANTA ROSA", "CA"),
      airportOf("E16", "SAN MARTIN", "SAN  JOSE", "CA")};
  ScratchDir::write("apt.dat", aptDat(airports));
  struct Case {
    std::vector<std::string> args;
    std::string searched;
    std::vector<int> listed;  // indexes into airports, in file order
  } cases[] = {
      {{"san", "jose"}, "SAN JOSE", {0}}, {{"SAN JOSE"}, "SAN JOSE", {0}},
      {{"jose", "san"}, "JOSE SAN", {}},  {{"san", "", "jose"}, "SAN  JOSE", {3}},
      {{"san"}, "SAN", {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    std::string expected = "Searching " + c.searched + "\n";
    for (int i : c.listed) {
      char line[96];
      std::snprintf(line, sizeof line, "%-4s %-42s %s, CA\n", airports[i].ident.c_str(),
                    airports[i].name.c_str(), airports[i].city.c_str());
      expected += line;
    }
    ProgramRun run = runProgram("portseek", c.args);
    EXPECT_EQ(run.status, 0) << c.searched;
    EXPECT_EQ(run.out, expected) << c.searched;
    EXPECT_EQ(run.err, "") << c.searched;
  }
}

TEST(PortseekFromPipe, LongTextCutAt255AndMissingFile) {
  ScratchDir dir;
  ProgramRun run = runProgram("portseek", {std::string(300, 'q')});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Searching " + std::string(255, 'Q') + "\n");
  EXPECT_EQ(run.err, "Unable to open apt.dat\n");
}

TEST(PortseekFromPipe, GarbageRecordsListWhatTheyHold) {
  ScratchDir dir;
  std::string bytes = aptDat(pineAirports(3));
  for (int i = 0; i < 42 * 95; ++i) bytes += static_cast<char>((i * 7919) & 0xff);
  ScratchDir::write("apt.dat", bytes);
  ProgramRun run = runProgram("portseek", {"PINE 000"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.substr(0, run.out.find(lineOf(3)) + lineOf(3).size() + 1),
            "Searching PINE 000\n" + pineLine(1) + pineLine(2) + pineLine(3));
}

// No record at all, or the last one cut short: the data is damaged, never an empty search.
TEST(PortseekFromPipe, AnEmptyOrCutAirportFileIsDamagedAndFails) {
  for (const std::string& bytes : {std::string(), aptDat(pineAirports(3)) + "PIN"}) {
    SCOPED_TRACE(bytes.size());
    ScratchDir dir;
    ScratchDir::write("apt.dat", bytes);
    ProgramRun run = runProgram("portseek", {"PINE 000"});
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, "Searching PINE 000\n");
    EXPECT_EQ(run.err, "Database fault: apt.dat is damaged\n");
  }
}

// From a shell's terminal the search's screen goes when portseek ends; a database it could not
// use is still said on the shell's screen, whatever the status it ends with.
TEST(PortseekOnTerminal, ADatabaseFaultStaysOnTheShellsScreen) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    int status;
    const char* message;
  } cases[] = {
      {"no apt.dat", {}, 0, "Unable to open apt.dat"},
      {"apt.dat cut",
       {{"apt.dat", aptDat(pineAirports(3)) + "PIN"}},
       255,
       "Database fault: apt.dat is damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s({.program = "portseek", .args = {"pine"}, .files = c.files});
    EXPECT_EQ(s.waitExit(), c.status);
    EXPECT_NE(s.screen().text().find(c.message), std::string::npos) << s.screen().text();
  }
}

// The shell's Alt-S: rows 1-24 saved, portseek run, "Hit any key to continue" on row 25.
TEST(PortseekFromShell, AltSRunsItAndWaitsOnRow25) {
  const std::filesystem::path shell = harness::programInBuild("plandesk");
  if (!std::filesystem::exists(shell)) GTEST_SKIP() << "plandesk is not built yet: " << shell;
  harness::SessionOptions options{.program = "plandesk", .start = false};
  options.files = {{"apt.dat", aptDat(pineAirports(30))}};
  // The shell's screen images beside it, as the run directory holds them.
  const std::filesystem::path screens = shell.parent_path().parent_path() / "screens";
  if (std::filesystem::is_directory(screens))
    for (const auto& entry : std::filesystem::directory_iterator(screens))
      if (entry.path().extension() == ".scd") options.copyFiles.push_back(entry.path());
  Session s(options);
  s.start();
  ASSERT_TRUE(s.settle(300));
  s.alt('s');
  ASSERT_TRUE(s.waitForText("Enter Search data: "));
  s.type("pine\n");
  ASSERT_TRUE(s.waitForText(kPrompt));
  EXPECT_EQ(trimmed(s.displayRow(3)), lineOf(1));
  s.press(Key::Esc);
  ASSERT_TRUE(s.waitForText("Hit any key to continue"));
  s.settle();
  EXPECT_EQ(trimmed(s.displayRow(25)), std::string(27, ' ') + "Hit any key to continue");
  EXPECT_EQ(trimmed(s.displayRow(24)), lineOf(22));  // the result stays until the key
  s.type(" ");
  s.settle();
  EXPECT_EQ(trimmed(s.displayRow(25)), "");
  EXPECT_EQ(s.displayText().find(lineOf(1)), std::string::npos);  // rows 1-24 put back
  EXPECT_TRUE(s.running());
}

}  // namespace
