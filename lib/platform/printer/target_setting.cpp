/*
 * Parses the `printer` value into a kind and its operand, and ends the program early when that
 * fails. A bad value comes back as kind Invalid with a message, which checkPrinterSetting prints
 * before it exits. The caller says whether lp was found, so parsing itself does not search the
 * PATH.
 */
#include "platform/printer/target_setting.h"

#include <cstdio>
#include <cstdlib>

#include "platform/base/process.h"
#include "platform/base/settings.h"
#include "platform/printer/program_search.h"

namespace platform::printer {

namespace {

// Longer than any path the system takes (PATH_MAX).
constexpr size_t kMaxPlaceBytes = 4096;

// The kind needs no assignment: a fresh TargetSetting is already Invalid.
TargetSetting invalid(std::string why) {
  TargetSetting t;
  t.error = std::move(why);
  return t;
}

}  // namespace

TargetSetting parseTargetSetting(std::string_view value, bool lpOnPath) {
  if (value.empty()) value = lpOnPath ? "cups" : "pdf .";
  std::vector<std::string> words = splitCommandLine(value);
  // A value of blanks alone has no words and gets the same default as an empty one; the default is
  // not blank, so this goes one level deep.
  if (words.empty()) return parseTargetSetting("", lpOnPath);
  const std::string kind = words.front();
  // What follows the first word, as written (paths may hold blanks).
  std::string_view rest = value.substr(value.find(kind) + kind.size());
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);

  TargetSetting t;
  if (kind == "cups") {
    if (words.size() > 2) return invalid("printer = cups takes one queue name");
    if (words.size() == 2 && words[1].front() == '-')
      return invalid("printer queue \"" + words[1] + "\" starts with '-'");
    t.kind = TargetSetting::Cups;
    if (words.size() == 2) t.place = words[1];
  } else if (kind == "pdf" || kind == "file") {
    if (rest.empty())
      return invalid("printer = " + kind + " needs a " + (kind == "pdf" ? "directory" : "path"));
    // The limit counts the terminating NUL, so 4095 bytes is the longest path accepted.
    if (rest.size() >= kMaxPlaceBytes)
      return invalid("printer = " + kind + ": the path is longer than 4 KB");
    // A system call would end the path at the NUL and open a different, shorter name.
    if (rest.find('\0') != std::string_view::npos)
      return invalid("printer = " + kind + ": the path holds a NUL byte");
    t.kind = kind == "pdf" ? TargetSetting::Pdf : TargetSetting::File;
    // Taken from the raw text, not from the words: `pdf /home/my logs` gives `/home/my logs`,
    // where words[1] would be `/home/my`.
    t.place = std::string(rest);
  } else if (kind == "command") {
    if (words.size() < 2) return invalid("printer = command needs a program");
    t.kind = TargetSetting::Command;
    t.argv.assign(words.begin() + 1, words.end());
  } else {
    return invalid("printer = " + kind + ": not cups, pdf, file or command");
  }
  return t;
}

TargetSetting configuredTarget() {
  return parseTargetSetting(setting("printer"), !findProgram("lp").empty());
}

void checkPrinterSetting() {
  const TargetSetting target = configuredTarget();
  if (target.kind != TargetSetting::Invalid) return;
  // Puts out what the program has already printed before the error line appears.
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", settingLine("printer").c_str(), target.error.c_str());
  std::exit(255);
}

}  // namespace platform::printer
