#pragma once
// The options every program answers before it does anything else: --help, --version, and
// the refusal of any other option with a usage line.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Which words that begin with "-" a program takes as its own arguments.
enum class DashWords {
  options,    // none: "-x" is an option
  numbers,    // negative numbers ("-40", "-.5"); any other "-x" is an option
  arguments,  // every word: only "--x" is an option
};

struct ProgramHelp {
  std::string_view name = {};
  // One line a form of the command, without "usage: "; the first line is the one usage shows.
  std::string_view synopsis = {};
  std::string_view description = {};  // what it does, in a few lines
  std::string_view files = {};        // the files it reads and writes, one a line
  std::string_view exitStatus = {};   // its exit statuses, one a line
  DashWords dashWords = DashWords::options;
  // Options of the program's own, each followed by a value ("--out DIR"): passed through.
  std::vector<std::string_view> ownOptions = {};
  // Options of the program's own that take no value ("--nasr", "--fetch"): passed through.
  std::vector<std::string_view> ownFlags = {};
  int refusedStatus = 255;
};

// Called first in main(). "--help" prints the help on standard output and "--version" the
// suite's version and the data cycle; both end the program with status 0. Any other
// option is refused with the usage on standard error and refusedStatus. Returns only when
// the arguments hold no option of these. "--" ends the options: it is taken out of argv
// (argc one less) and every word after it is an argument. A program started by the planner
// takes its arguments as the planner gave them: words the pilot typed are never options.
// Returns the index in argv of the first word that was after the "--" (argc without one),
// for a program that reads options of its own: from there on no word is an option.
int takeStandardOptions(int& argc, char* argv[], const ProgramHelp& help);

// What takeStandardOptions decides, without ending the program.
enum class OptionAction { run, help, version, refuse };
struct OptionDecision {
  OptionAction action = OptionAction::run;
  std::string word;       // the option refused
  int endOfOptions = -1;  // run: the index in the arguments of the "--", if any
};
OptionDecision decideOptions(const std::vector<std::string>& arguments, const ProgramHelp& help);

// The texts the options print.
std::string helpText(const ProgramHelp& help);
std::string versionText(std::string_view name);
std::string usageText(const ProgramHelp& help, std::string_view refusedWord);

// The suite's version, as the build gives it.
std::string_view suiteVersion();

}  // namespace platform
