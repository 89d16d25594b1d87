#include "aerodata/console/fatal_report.h"

#include <cstdlib>
#include <string_view>

#include "platform/display/console.h"
#include "platform/display/last_words.h"

namespace aerodata {

void reportFatal(const Fatal& fatal) {
  std::string_view text = fatal.message;
  // The console ends the line itself.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  platform::messageAt(25, 1, text);
  // Whatever the exit status, the shell or the program that started this one says it too.
  platform::lastWords::endingFault(text);
}

void endProgram(const Fatal& fatal) {
  reportFatal(fatal);
  std::exit(fatal.exitStatus);
}

}  // namespace aerodata
