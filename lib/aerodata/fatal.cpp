#include "aerodata/fatal.h"

#include "common/text/data_path.h"

namespace aerodata {

Fatal cannotOpen(std::string message, int exitStatus) {
  const std::string problem = common::dataDirectoryProblem();
  if (problem.empty()) return Fatal{std::move(message), exitStatus};
  const bool endsLine = !message.empty() && message.back() == '\n';
  if (endsLine) message.pop_back();
  message += " (" + problem + ")";
  if (endsLine) message += '\n';
  return Fatal{std::move(message), exitStatus};
}

}  // namespace aerodata
