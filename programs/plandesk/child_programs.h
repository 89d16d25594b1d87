#pragma once
// The suite programs the shell starts. Every plan value is one argument of its own, so a
// blank or empty field can never shift the values the child reads; nothing goes through a
// shell. The child draws into the shell's display; the shell waits for it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/process.h"
#include "screen/cells.h"

namespace plandesk {

// The rows a full-screen child draws over and the command gives back after it; row 25 keeps
// what the child or the command left there.
inline constexpr int kChildScreenRows = screen::kScreenRows - 1;

// How a child ended, and the message of the fault it ended on ("" when none): a database it
// could not use may end it with status 0, so the status alone does not tell.
struct ChildRun : platform::ChildResult {
  std::string fault;
  bool endedWell() const { return succeeded() && fault.empty(); }
};

// Runs the suite program `name` with argv[0] "name.exe" followed by the arguments, and
// waits for it.
ChildRun runSuiteProgram(std::string_view name, const std::vector<std::string>& arguments = {});

// After a full-screen child that failed, over the screen it was started on once cleared: its
// message, the run of rows that are not blank up to row 25 (a long message goes on upward),
// read back as one text; "" when row 25 is blank.
std::string failedChildMessage();

}  // namespace plandesk
