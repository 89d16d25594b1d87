#include "plandesk/print_outcome.h"

#include <cctype>
#include <utility>

namespace plandesk {

using platform::printer::JobOutcome;

JobOutcome childJobOutcome(const platform::ChildResult& run, JobOutcome reported) {
  if (reported.kind != JobOutcome::None) return reported;
  if (run.kind == platform::ChildResult::NotStarted) return {JobOutcome::Failed, "did not start"};
  if (run.kind == platform::ChildResult::Signalled)
    return {JobOutcome::Failed, "ended by a signal"};
  return reported;
}

std::string printOutcomeLine(const std::vector<PrintedJob>& jobs, std::string_view whereAll) {
  bool anyFailed = false;
  for (const PrintedJob& job : jobs)
    anyFailed = anyFailed || job.outcome.kind == JobOutcome::Failed;
  if (!anyFailed) return std::string(whereAll);
  // Jobs that came to the same end are named together, so that the line says it once.
  std::vector<std::pair<std::string, std::string>> parts;  // the jobs' names, their outcome
  for (const PrintedJob& job : jobs) {
    if (job.outcome.kind == JobOutcome::None) continue;
    std::string text = job.outcome.text;
    // "Appended to out.prn" reads on inside the line.
    if (job.outcome.kind == JobOutcome::Printed && !text.empty())
      text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    if (!parts.empty() && parts.back().second == text)
      parts.back().first += " and " + job.name;
    else
      parts.emplace_back(job.name, text);
  }
  std::string line;
  for (const auto& [names, text] : parts) line += (line.empty() ? "" : "; ") + names + ": " + text;
  return line;
}

}  // namespace plandesk
