#include "platform/printer/command_target.h"

#include <filesystem>

#include "platform/printer/child_run.h"
#include "platform/printer/program_search.h"

namespace platform::printer {

bool CommandTarget::canTake() {
  return takes(!findProgram(argv_.front()).empty(), argv_.front() + " not found");
}

Delivery CommandTarget::send(std::string_view job) {
  const std::string path = findProgram(argv_.front());
  if (path.empty()) return {false, "", argv_.front() + " not found"};
  ChildOutcome outcome = runChild(path, argv_, job, limits_);
  // Named by its file name: the folder it is in would crowd out why it failed.
  if (!outcome.succeeded)
    return {false, "",
            std::filesystem::path(argv_.front()).filename().string() + " " + outcome.error};
  return {true, "Sent to " + argv_.front(), ""};
}

// The program keeps no trace of a job; the shell asks after running printing programs.
std::string CommandTarget::jobsSince(std::time_t) const { return "Sent to " + argv_.front(); }

}  // namespace platform::printer
