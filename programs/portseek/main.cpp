// portseek: lists every airport whose name or city holds a text, a screenful at a time.
//   portseek [words...]   the words joined by one blank are the text; without, it is asked for
// With no terminal (a pipe, a file) the whole listing is written without pauses, so
// "portseek SPRINGS | less" works.
#include <cstdio>
#include <optional>
#include <string>

#include "aerodata/console/airport_listing.h"
#include "platform/base/program_options.h"
#include "platform/display/console.h"
#include "platform/display/display.h"
#include "platform/display/last_words.h"
#include "platform/display/terminfo/terminfo.h"

namespace portseek {
namespace {

const platform::ProgramHelp kHelp{
    .name = "portseek",
    .synopsis = "portseek [WORD...]",
    .description =
        "Lists every airport whose name or city holds a text, a screenful at a time (Esc\n"
        "ends, any other key goes on). The words joined by one blank are the text\n"
        "(\"portseek SAN JOSE\"); without words it asks for the text. Into a pipe or a file\n"
        "it writes every match without pauses. The planner's Alt-S runs it.",
    .files = "apt.dat   airports (data)",
    .exitStatus =
        "0    listed, or apt.dat could not be opened (said on the error output)\n"
        "255  apt.dat damaged (empty, or its last record cut short), or an unknown option",
};

// "portseek SAN JOSE" from a Unix shell searches "SAN JOSE", as typed at the prompt.
std::string argumentText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

int searchMain(int argc, char** argv) {
  platform::displayAttach();
  std::optional<std::string> text;
  if (argc > 1)
    text = aerodata::searchTextFromOutside(argumentText(argc, argv));
  else
    text = aerodata::readSearchText();
  if (!text) return 0;

  platform::consoleWrite(aerodata::searchingLine(*text));
  const aerodata::Scan scan = aerodata::scanAirports(*text);
  if (scan.fatal) {
    // On the error output, where the console shows it at the cursor: the shell clears row
    // 25 for its own prompt after we end.
    std::fflush(stdout);
    std::fputs(scan.fatal->message.c_str(), stderr);
    platform::lastWords::endingFault(scan.fatal->message);
    return scan.fatal->exitStatus;
  }
  return 0;
}

}  // namespace
}  // namespace portseek

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, portseek::kHelp);
  platform::useTerminfo();
  return portseek::searchMain(argc, argv);
}
