// portseek: lists every airport whose name or city holds a text, a screenful at a time.
//   portseek [text]     without a text it is asked for
// With no terminal (a pipe, a file) the whole listing is written without pauses, so
// "portseek SPRINGS | less" works.
#include <cstdio>
#include <optional>
#include <string>

#include "aerodata/console/airport_listing.h"
#include "platform/console.h"
#include "platform/display.h"

namespace {

int portseekMain(int argc, char** argv) {
  platform::displayAttach();
  std::optional<std::string> text;
  if (argc > 1)
    text = aerodata::searchTextFromOutside(argv[1]);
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
    return scan.fatal->exitStatus;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return portseekMain(argc, argv); }
