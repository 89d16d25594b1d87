#pragma once
// The `printer` setting of platform.cfg: which of the four targets takes the jobs.
#include <string>
#include <string_view>
#include <vector>

namespace platform::printer {

struct TargetSetting {
  enum Kind { Cups, Pdf, File, Command, Invalid };
  Kind kind = Invalid;
  std::string place;              // Cups: the queue ("" the default printer); Pdf: the
                                  // directory; File: the path
  std::vector<std::string> argv;  // Command: the program and its arguments
  std::string error;              // Invalid: why, for the message
};

// "cups [QUEUE]", "pdf DIR", "file PATH", "command PROG ARGS...". An empty value is the
// default: cups when lp is on the PATH, else pdf in the working directory. A queue is one
// word that does not start with '-' (lp would take it as an option); a PATH or DIR runs to
// the end of the line, blanks and all; a command is split into words at blanks, no quoting.
TargetSetting parseTargetSetting(std::string_view value, bool lpOnPath);

// The setting as platform.cfg gives it.
TargetSetting configuredTarget();

// At a printing program's start: a value that names no working target is refused like a
// syntax error of platform.cfg, its line named, on standard error with status 255.
void checkPrinterSetting();

}  // namespace platform::printer
