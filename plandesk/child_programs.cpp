#include "plandesk/child_programs.h"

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

std::string argumentOf(std::string_view cells) {
  auto isEdge = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!cells.empty() && isEdge(cells.front())) cells.remove_prefix(1);
  while (!cells.empty() && isEdge(cells.back())) cells.remove_suffix(1);
  return std::string(cells);
}
