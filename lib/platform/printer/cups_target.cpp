/*
 * Renders a job as PDF into a temporary file and runs lp on it, naming a queue only when queue_ is
 * set. Each step of send that fails ends it with a Delivery giving the reason. The temporary file
 * is removed whether its writing fails or lp has run.
 */
#include "platform/printer/cups_target.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "platform/printer/child_run.h"
#include "platform/printer/pdf_writer.h"
#include "platform/printer/program_search.h"

namespace platform::printer {

bool CupsTarget::canTake() { return takes(!findProgram("lp").empty(), "lp not found"); }

std::string CupsTarget::sentTo() const {
  return queue_.empty() ? "Sent to the default printer" : "Sent to printer " + queue_;
}

Delivery CupsTarget::send(std::string_view job) {
  const std::string lp = findProgram("lp");
  if (lp.empty()) return {false, "", "lp not found"};
  const std::string pdf = renderPdf(job);
  if (pdf.empty()) return {false, "", "the job could not be rendered"};

  // lp copies the file to the spooler before it exits; the file is ours until then.
  std::error_code ec;
  std::string path =
      (std::filesystem::temp_directory_path(ec) / "navsuite-print-XXXXXX.pdf").string();
  // The 4 is the length of ".pdf", which stays in place while the six X's are replaced inside path
  // itself, so path names the real file afterwards.
  int fd = ::mkstemps(path.data(), 4);
  if (fd < 0) return {false, "", "no room for the PDF file"};
  std::string error = writeAllWithin(fd, pdf, limits_.stalled);
  // An error from the writing is kept over this one, as it says more.
  if (::close(fd) != 0 && error.empty()) error = "not written";
  if (!error.empty()) {
    ::unlink(path.c_str());
    return {false, "", "PDF file: " + error};
  }

  std::vector<std::string> argv = {"lp"};
  // Separate arguments, so a queue name with a space reaches lp as one word.
  if (!queue_.empty()) argv.insert(argv.end(), {"-d", queue_});
  argv.push_back(path);
  ChildOutcome outcome = runChild(lp, argv, std::nullopt, limits_);
  ::unlink(path.c_str());
  if (!outcome.succeeded) return {false, "", "lp " + outcome.error};
  return {true, sentTo(), ""};
}

// CUPS keeps the jobs; the shell asks after running printing programs.
std::string CupsTarget::jobsSince(std::time_t) const { return sentTo(); }

}  // namespace platform::printer
