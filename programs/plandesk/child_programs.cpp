#include "plandesk/child_programs.h"

#include "platform/display/display.h"
#include "platform/display/last_words.h"

namespace plandesk {

ChildRun runSuiteProgram(std::string_view name, const std::vector<std::string>& arguments) {
  std::vector<std::string> argv;
  argv.reserve(arguments.size() + 1);
  argv.push_back(std::string(name) + ".exe");
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // The child goes on from what the terminal shows now.
  platform::present();
  platform::takeEndingFault();  // an older child's
  ChildRun run{platform::runProgram(name, argv), {}};
  run.fault = platform::takeEndingFault();
  return run;
}

std::string failedChildMessage() {
  std::string message;
  for (int row = screen::kScreenRows; row >= 1; --row) {
    std::string line;
    for (int col = 1; col <= screen::kScreenCols; ++col)
      line += static_cast<char>(screen::ReadCharAt(row, col, 0));
    const std::size_t last = line.find_last_not_of(' ');
    if (last == std::string::npos) break;
    message = line.substr(0, last + 1) + (message.empty() ? "" : " " + message);
  }
  return message;
}

}  // namespace plandesk
