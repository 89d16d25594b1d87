#include "platform/base/program_options.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/text/data_cycle.h"
#include "common/text/data_path.h"
#include "platform/base/process.h"

#ifndef NAVSUITE_VERSION
#error "NAVSUITE_VERSION comes from the project's version in the top CMakeLists"
#endif

namespace platform {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view lower) {
  if (text.size() < lower.size()) return false;
  for (std::size_t i = 0; i < lower.size(); ++i)
    if ((text[i] | 0x20) != lower[i]) return false;
  return true;
}

// A word the C runtime reads a negative figure from: a digit or point after the sign, or
// an infinity or NaN ("-inf", "-NaN"), which the programs take as a figure like any other.
bool isNegativeNumber(std::string_view word) {
  if (word.size() < 2 || word[0] != '-') return false;
  const std::string_view rest = word.substr(1);
  return (rest[0] >= '0' && rest[0] <= '9') || rest[0] == '.' || startsWithNoCase(rest, "inf") ||
         startsWithNoCase(rest, "nan");
}

bool isOption(std::string_view word, DashWords dashWords) {
  if (word.size() < 2 || word[0] != '-') return false;  // "-" alone is a word
  if (word[1] == '-') return true;
  switch (dashWords) {
    case DashWords::options:
      return true;
    case DashWords::numbers:
      return !isNegativeNumber(word);
    case DashWords::arguments:
      return false;
  }
  return true;
}

bool isOneOf(std::string_view word, const std::vector<std::string_view>& words) {
  for (const std::string_view own : words)
    if (word == own) return true;
  return false;
}

// Each line of text indented by two blanks, ending in a newline.
std::string indented(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    out += "  ";
    out += text.substr(0, end);
    out += '\n';
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return out;
}

// The synopsis lines after "usage: ", the later ones aligned under the first.
std::string synopsisLines(std::string_view synopsis) {
  std::string out = "usage: ";
  for (std::size_t at = 0; at < synopsis.size();) {
    const std::size_t end = synopsis.find('\n', at);
    if (at > 0) out += "       ";
    out += synopsis.substr(at, end - at);
    out += '\n';
    at = end == std::string_view::npos ? synopsis.size() : end + 1;
  }
  return out;
}

std::string dataCycleText() {
  const std::string path = common::dataFilePath(common::kDataCycleFile);
  struct stat st;
  if (::stat(path.c_str(), &st) != 0)
    return std::string("unknown (no ") + common::kDataCycleFile + ")";
  const std::optional<common::DataCycle> cycle = common::readDataCycle();
  if (!cycle) return "unknown (" + path + " holds no data cycle)";
  return cycle->text();
}

void print(std::FILE* stream, const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

}  // namespace

std::string_view suiteVersion() { return NAVSUITE_VERSION; }

OptionDecision decideOptions(const std::vector<std::string>& arguments, const ProgramHelp& help) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (isOneOf(word, help.ownOptions)) {
      ++i;  // its value is never an option
      continue;
    }
    if (isOneOf(word, help.ownFlags)) continue;
    if (word == "--") return {OptionAction::run, {}, static_cast<int>(i)};
    if (!isOption(word, help.dashWords)) continue;
    if (word == "--help") return {OptionAction::help, word};
    if (word == "--version") return {OptionAction::version, word};
    return {OptionAction::refuse, word};
  }
  return {};
}

std::string helpText(const ProgramHelp& help) {
  std::string text = synopsisLines(help.synopsis);
  text += "       " + std::string(help.name) + " --help | --version\n\n";
  text += help.description;
  text += "\n\nFiles:\n" + indented(help.files);
  text += "\nExit status:\n" + indented(help.exitStatus);
  return text;
}

std::string versionText(std::string_view name) {
  return std::string(name) + " (navsuite) " + std::string(suiteVersion()) +
         "\ndata cycle: " + dataCycleText() + "\n";
}

std::string usageText(const ProgramHelp& help, std::string_view refusedWord) {
  return std::string(help.name) + ": unknown option " + std::string(refusedWord) + "\n" +
         synopsisLines(help.synopsis) + "Try '" + std::string(help.name) + " --help'.\n";
}

int takeStandardOptions(int& argc, char* argv[], const ProgramHelp& help) {
  // The planner's children take their arguments from the plan form: nothing there is an option.
  if (startedBySuiteProgram()) return argc;
  const OptionDecision decision =
      decideOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), help);
  switch (decision.action) {
    case OptionAction::run:
      if (decision.endOfOptions >= 0) {
        // The arguments begin at argv[1].
        for (int i = decision.endOfOptions + 1; i < argc; ++i) argv[i] = argv[i + 1];
        --argc;
        return decision.endOfOptions + 1;
      }
      return argc;
    case OptionAction::help:
      print(stdout, helpText(help));
      std::exit(0);
    case OptionAction::version:
      print(stdout, versionText(help.name));
      std::exit(0);
    case OptionAction::refuse:
      print(stderr, usageText(help, decision.word));
      std::exit(help.refusedStatus);
  }
  return argc;
}

}  // namespace platform
