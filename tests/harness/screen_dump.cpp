// screen-dump: runs one program of the suite on a pseudo-terminal in a given directory, types
// the steps read from standard input at it and writes its display memory as text (25 lines of
// UTF-8 glyphs) to standard output at each "dump". For pictures of a real run.
//
//   screen-dump DIR PROGRAM [ARGS...] < steps
//
// Steps, one a line (blank lines and lines starting "#" are skipped):
//   text KSFO       the characters after "text " typed
//   key F2          a key: Enter Tab Backspace Esc Space F1-F10 Up Down Left Right Home End
//                   PgUp PgDn Ins Del
//   alt x           Alt with a letter
//   wait TEXT       until the display memory shows TEXT (20 s, else status 1)
//   settle          until the program has written nothing for a moment
//   dump            the display memory to standard output
// The program still running after the last step is ended. Status 0, 1 on a failed wait or a
// step not understood, 2 on a wrong command line.
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "tests/harness/program_session.h"

namespace {

using harness::Key;

const std::map<std::string, Key> kKeyNames = {
    {"Enter", Key::Enter}, {"Tab", Key::Tab},     {"Backspace", Key::Backspace},
    {"Esc", Key::Esc},     {"Space", Key::Space}, {"F1", Key::F1},
    {"F2", Key::F2},       {"F3", Key::F3},       {"F4", Key::F4},
    {"F5", Key::F5},       {"F6", Key::F6},       {"F7", Key::F7},
    {"F8", Key::F8},       {"F9", Key::F9},       {"F10", Key::F10},
    {"Up", Key::Up},       {"Down", Key::Down},   {"Left", Key::Left},
    {"Right", Key::Right}, {"Home", Key::Home},   {"End", Key::End},
    {"PgUp", Key::PgUp},   {"PgDn", Key::PgDn},   {"Ins", Key::Ins},
    {"Del", Key::Del}};

constexpr int kWaitMs = 20000;

// Runs one step; false with a reason on standard error when it failed.
bool runStep(harness::Session& session, const std::string& line) {
  const size_t blank = line.find(' ');
  const std::string verb = line.substr(0, blank);
  const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
  if (verb == "text") {
    session.type(rest);
  } else if (verb == "key") {
    auto key = kKeyNames.find(rest);
    if (key == kKeyNames.end()) {
      std::fprintf(stderr, "screen-dump: no key \"%s\"\n", rest.c_str());
      return false;
    }
    session.press(key->second);
  } else if (verb == "alt" && rest.size() == 1) {
    session.alt(rest[0]);
  } else if (verb == "wait") {
    if (!session.waitForDisplayText(rest, kWaitMs)) {
      std::fprintf(stderr, "screen-dump: \"%s\" did not show; the screen:\n%s", rest.c_str(),
                   session.displayText().c_str());
      return false;
    }
  } else if (verb == "settle") {
    session.settle(300, kWaitMs);
  } else if (verb == "dump") {
    std::cout << session.displayText() << std::flush;
  } else {
    std::fprintf(stderr, "screen-dump: step not understood: %s\n", line.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: screen-dump DIR PROGRAM [ARGS...] < steps\n");
    return 2;
  }
  harness::SessionOptions options{.program = argv[2], .workDir = argv[1]};
  for (int i = 3; i < argc; ++i) options.args.emplace_back(argv[i]);
  harness::Session session(std::move(options));
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (!runStep(session, line)) return 1;
  }
  return 0;
}
