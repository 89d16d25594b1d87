#pragma once
// The names of the PDF files of `printer = pdf DIR`: the program, the local time the job
// ended, and a counter from 2 when that name is taken: "hardlog-20261224-143005.pdf",
// "hardlog-20261224-143005-2.pdf". The name is what tells the shell which jobs are new.
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace platform::printer {

// counter 1 gives the plain name.
std::string pdfJobName(std::string_view program, std::time_t when, int counter);

struct PdfJobName {
  std::time_t when = 0;
  int counter = 1;
};
// The time and counter of a name made by pdfJobName, by any program; nullopt for any other.
std::optional<PdfJobName> parsePdfJobName(std::string_view name);

}  // namespace platform::printer
