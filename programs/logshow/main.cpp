// logshow: the viewer the planner runs on the navigation log "fplanout.$$$" after logcalc
// has written it. On a terminal it pages through the log; without one (a pipe, a file) it
// writes the log out as it is (`logshow | iconv -f CP437`).
#include <cstdio>

#include "logshow/log_text.h"
#include "logshow/log_view.h"
#include "platform/base/program_options.h"
#include "platform/display/display.h"
#include "platform/display/terminfo/terminfo.h"
#include "screen/screen.h"

using screen::HideCursor, screen::ScreenInit, screen::ScreenExit;

namespace logshow {
namespace {

const platform::ProgramHelp kHelp{
    .name = "logshow",
    .synopsis = "logshow",
    .description =
        "The viewer the planner runs on the navigation log after logcalc: on a terminal it\n"
        "pages through the log (arrows, PgUp/PgDn, Home/End, Esc or q to leave); without\n"
        "one it writes the log's bytes out as they are, in code page 437\n"
        "(\"logshow | iconv -f CP437\").",
    .files = "fplanout.$$$   the navigation log",
    .exitStatus =
        "0    shown or written\n"
        "1    the log could not be written out\n"
        "255  no fplanout.$$$, or an unknown option",
};

int copyLog() {
  std::FILE* f = std::fopen(common::kNavLogFile, "rb");
  if (f == nullptr) {
    std::fprintf(stderr, "Unable to open %s\n", common::kNavLogFile);
    return 255;
  }
  char buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) std::fwrite(buf, 1, n, stdout);
  std::fclose(f);
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

int viewerMain() {
  platform::displayAttach();
  if (!platform::displayHasTerminal()) return copyLog();
  LogText log;
  bool found = readLogFile(common::kNavLogFile, log);
  if (!found) {
    // Over the screen as found, so that what the log's writer said on row 25 stays in view.
    showMissingLog(common::kNavLogFile);
    return 255;
  }
  ScreenInit();
  HideCursor();
  viewLog(log);
  ScreenExit();
  return 0;
}

}  // namespace
}  // namespace logshow

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, logshow::kHelp);
  platform::useTerminfo(platform::ScreenMode::alternate);
  return logshow::viewerMain();
}
