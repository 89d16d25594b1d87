// Starting children: the words of a command line, the names that may be started, and what
// reaches the child (its argument vector untouched by any shell, its working directory,
// its signals, the display).
#include "platform/base/process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/display.h"
#include "platform/display/display_memory.h"
#include "tests/support/scratch_dir.h"

namespace {

using platform::ChildResult;
using Words = std::vector<std::string>;

Words childArgv() {
  std::string bytes = ScratchDir::read("child-argv");
  Words words;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\0') {
      words.push_back(bytes.substr(start, i - start));
      start = i + 1;
    }
  return words;
}

TEST(SplitCommandLine, WordsBetweenBlanks) {
  struct Case {
    std::string line;
    Words words;
  } cases[] = {
      {"logcalc.exe 085 120 60       G 080 0500 9.5    ",
       {"logcalc.exe", "085", "120", "60", "G", "080", "0500", "9.5"}},
      {"logshow.exe", {"logshow.exe"}},
      {"", {}},
      {"     ", {}},
      {"  lead  and  trail  ", {"lead", "and", "trail"}},
      {"tab\tseparates", {"tab", "separates"}},
      {std::string("nul\0separates", 13), {"nul", "separates"}},
      // Shell syntax is ordinary text here.
      {"legtune ;x0 $(id) `id` 'q' \"d\" * a|b >f",
       {"legtune", ";x0", "$(id)", "`id`", "'q'", "\"d\"", "*", "a|b", ">f"}},
      {"mapdeck.exe \xcd\xba\x01", {"mapdeck.exe", "\xcd\xba\x01"}},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::splitCommandLine(c.line), c.words) << c.line;
}

TEST(ChildProgramName, PlainNamesOnly) {
  struct Case {
    const char* word;
    const char* name;
  } cases[] = {
      {"logcalc.exe", "logcalc"},
      {"LOGCALC.EXE", "logcalc"},
      {"routegen", "routegen"},
      {"portseek.Com", "portseek"},
      {"process-child.exe", "process-child"},
      {"a_1", "a_1"},
      {"", ""},
      {".exe", ""},
      {"..", ""},
      {".", ""},
      {"../logcalc", ""},
      {"/bin/sh", ""},
      {"bin/sh", ""},
      {"a.b", ""},
      {"a b", ""},
      {"sh;id", ""},
      {"$(id)", ""},
      {"~x", ""},
      {"x.exe.exe", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::childProgramName(c.word), c.name) << c.word;
}

TEST(ProgramDirectory, IsWhereThisTestRuns) {
  std::string dir = platform::programDirectory();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  EXPECT_EQ(access((dir + "process-child").c_str(), X_OK), 0) << dir;
}

TEST(RunCommandLine, ExitStatusComesBack) {
  for (int status : {0, 1, 7, 255}) {
    ChildResult r = platform::runCommandLine("process-child.exe exit " + std::to_string(status));
    EXPECT_EQ(r.kind, ChildResult::Exited);
    EXPECT_EQ(r.status, status);
    EXPECT_EQ(r.succeeded(), status == 0);
  }
}

TEST(RunCommandLine, WordsArriveAsTypedWithoutAShell) {
  ScratchDir dir;
  ChildResult r = platform::runCommandLine(
      "process-child.exe args ;x0 $(touch pwned) `touch pwned2` * 'q' \"d\" a|b >out");
  ASSERT_TRUE(r.succeeded());
  EXPECT_EQ(childArgv(), (Words{"process-child.exe", "args", ";x0", "$(touch", "pwned)", "`touch",
                                "pwned2`", "*", "'q'", "\"d\"", "a|b", ">out"}));
  // It ran in this working directory, and nothing of the line was run or redirected.
  EXPECT_FALSE(ScratchDir::exists("pwned"));
  EXPECT_FALSE(ScratchDir::exists("pwned2"));
  EXPECT_FALSE(ScratchDir::exists("out"));
}

TEST(RunProgram, ArgumentVectorIsPassedExactly) {
  ScratchDir dir;
  // argv[0] as the caller gives it; an argument may hold blanks and any byte but NUL.
  Words argv{"routegen.exe", "args", "LAX", "V16 BOS", "", "\x01\xff;"};
  ChildResult r = platform::runProgram("process-child", argv);
  ASSERT_TRUE(r.succeeded());
  EXPECT_EQ(childArgv(), argv);

  ASSERT_TRUE(platform::runProgram("PROCESS-CHILD.EXE", {}).kind == ChildResult::Exited);
}

TEST(RunProgram, WhatCannotStartIsNotStarted) {
  const char* lines[] = {
      "",                    // nothing to run
      "   ",                 //
      "legtune 085",         // not built (yet)
      "briefer.exe",         //
      "/bin/true",           // a path: only programs beside this one
      "../bin/true",         //
      "true",                // not beside this one, though on the PATH
      "process-noexec.exe",  // beside it, but not executable
      "process-child.exe.exe exit 0",
  };
  for (const char* line : lines) {
    ChildResult r = platform::runCommandLine(line);
    EXPECT_EQ(r.kind, ChildResult::NotStarted) << line;
    EXPECT_FALSE(r.succeeded()) << line;
  }
}

TEST(RunProgram, ChildMeetsSignalsInTheirDefaultState) {
  // Whatever this program does with SIGTERM, the child's own SIGTERM ends it.
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGTERM, &ignore, &previous);
  sigset_t block, oldMask;
  sigemptyset(&block);
  sigaddset(&block, SIGTERM);
  sigprocmask(SIG_BLOCK, &block, &oldMask);

  ChildResult r = platform::runCommandLine("process-child.exe term");

  sigprocmask(SIG_SETMASK, &oldMask, nullptr);
  sigaction(SIGTERM, &previous, nullptr);
  EXPECT_EQ(r.kind, ChildResult::Signalled);
  EXPECT_EQ(r.status, SIGTERM);
  EXPECT_FALSE(r.succeeded());
}

// Standard input and output away from any terminal while the child runs, so that no child
// takes over the terminal of whoever runs the test by hand.
class NoTerminal {
 public:
  NoTerminal() {
    int null = open("/dev/null", O_RDWR);
    savedIn_ = dup(STDIN_FILENO);
    savedOut_ = dup(STDOUT_FILENO);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    close(null);
  }
  ~NoTerminal() {
    dup2(savedIn_, STDIN_FILENO);
    dup2(savedOut_, STDOUT_FILENO);
    close(savedIn_);
    close(savedOut_);
  }

 private:
  int savedIn_, savedOut_;
};

TEST(RunProgram, ChildDrawsIntoTheInheritedDisplay) {
  platform::displayReset();
  bool inherited = false;
  ASSERT_TRUE(platform::useSharedDisplay(inherited));
  platform::cells()[platform::kCols] = {'P', 0x07};

  ChildResult r;
  {
    NoTerminal quiet;
    r = platform::runCommandLine("process-child.exe draw CHILD");
  }
  ASSERT_TRUE(r.succeeded());
  const platform::Cell* cells = platform::cells();
  EXPECT_EQ(std::string(1, char(cells[0].ch)) + char(cells[4].ch), "CD");
  EXPECT_EQ(cells[0].attr, 0x1e);
  EXPECT_EQ(cells[platform::kCols].ch, 'P');  // what the parent drew is still there
}

}  // namespace
