#include "plandesk/child_programs.h"

#include "common/plan/flight_args.h"
#include "platform/display/display.h"

platform::ChildResult runChild(std::string_view name, const std::vector<std::string>& arguments) {
  std::vector<std::string> argv;
  argv.reserve(arguments.size() + 1);
  argv.push_back(std::string(name) + ".exe");
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // The child goes on from what the terminal shows now.
  platform::present();
  return platform::runProgram(name, argv);
}

std::string argumentOf(std::string_view cells) { return common::argumentWord(cells); }
