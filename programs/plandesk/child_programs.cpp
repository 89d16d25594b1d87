#include "plandesk/child_programs.h"

#include "platform/display/display.h"

namespace plandesk {

platform::ChildResult runSuiteProgram(std::string_view name,
                                      const std::vector<std::string>& arguments) {
  std::vector<std::string> argv;
  argv.reserve(arguments.size() + 1);
  argv.push_back(std::string(name) + ".exe");
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // The child goes on from what the terminal shows now.
  platform::present();
  return platform::runProgram(name, argv);
}

}  // namespace plandesk
