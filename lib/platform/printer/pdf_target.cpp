#include "platform/printer/pdf_target.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <tuple>
#include <vector>

#include "platform/printer/pdf_job_name.h"
#include "platform/printer/pdf_writer.h"

namespace platform::printer {

namespace {

// More jobs than any run makes in one second; past it the directory is not being kept.
constexpr int kMostSameSecond = 1000;

}  // namespace

// The folder by its absolute name: the pilot who started the planner elsewhere still finds it.
std::string PdfTarget::printedTo() const {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(dir_, ec);
  return "Printed to PDF in " + (ec ? dir_ : folder.string()) + ": ";
}

bool PdfTarget::canTake() {
  struct stat st;
  const std::string named = "pdf " + dir_ + ": ";
  if (::stat(dir_.c_str(), &st) != 0) return takes(false, named + std::strerror(errno));
  if (!S_ISDIR(st.st_mode)) return takes(false, named + std::strerror(ENOTDIR));
  if (::access(dir_.c_str(), W_OK | X_OK) != 0) return takes(false, named + std::strerror(errno));
  return takes(true, "");
}

Delivery PdfTarget::send(std::string_view job) {
  if (!canTake()) return {false, "", refusal()};
  const std::string pdf = renderPdf(job);
  if (pdf.empty()) return {false, "", "the job could not be rendered"};
  const std::time_t now = std::time(nullptr);
  for (int counter = 1; counter <= kMostSameSecond; ++counter) {
    const std::string name = pdfJobName(program_, now, counter);
    const std::string path = dir_ + "/" + name;
    // O_EXCL: another job of the same second keeps its file.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return {false, "", name + ": " + std::strerror(errno)};
    std::string error = writeAllWithin(fd, pdf, limits_.stalled);
    if (::close(fd) != 0 && error.empty()) error = "not written";
    if (!error.empty()) {
      ::unlink(path.c_str());  // half a PDF is no page at all
      return {false, "", name + ": " + error};
    }
    return {true, printedTo() + name, ""};
  }
  return {false, "", "no free file name in " + dir_};
}

std::string PdfTarget::jobsSince(std::time_t since) const {
  DIR* dir = ::opendir(dir_.c_str());
  if (!dir) return "";
  std::vector<std::tuple<std::time_t, int, std::string>> jobs;
  while (dirent* entry = ::readdir(dir)) {
    std::optional<PdfJobName> job = parsePdfJobName(entry->d_name);
    if (job && job->when >= since) jobs.emplace_back(job->when, job->counter, entry->d_name);
  }
  ::closedir(dir);
  if (jobs.empty()) return "";
  std::sort(jobs.begin(), jobs.end());
  std::string line = printedTo();
  for (std::size_t i = 0; i < jobs.size(); ++i) line += (i ? ", " : "") + std::get<2>(jobs[i]);
  return line;
}

}  // namespace platform::printer
