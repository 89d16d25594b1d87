/*
 * Checks that a PDF job name is built from program, local time and counter, and that it parses
 * back to the same time and counter.
 */
#include "platform/printer/pdf_job_name.h"

#include <gtest/gtest.h>

namespace platform::printer {
namespace {

TEST(PdfJobName, NamesByProgramTimeAndCounter) {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 24;
  local.tm_hour = 14;
  local.tm_min = 30;
  local.tm_sec = 5;
  // Lets mktime work out daylight saving, so the name reads 14:30:05 in whatever zone the test
  // runs.
  local.tm_isdst = -1;
  const std::time_t when = std::mktime(&local);
  EXPECT_EQ(pdfJobName("hardlog", when, 1), "hardlog-20261224-143005.pdf");
  EXPECT_EQ(pdfJobName("hardlog", when, 2), "hardlog-20261224-143005-2.pdf");
  for (int counter : {1, 2, 17}) {
    // The program name holds a hyphen itself, so the parser must not split at the first one.
    std::optional<PdfJobName> parsed = parsePdfJobName(pdfJobName("add-endum", when, counter));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->when, when);
    EXPECT_EQ(parsed->counter, counter);
  }
}

TEST(PdfJobName, OtherFilesAreNoJobs) {
  // The `-1` name is refused because a first job carries no counter.
  for (const char* name :
       {"notes.pdf", "hardlog-20261224-143005.txt", "-20261224-143005.pdf",
        "hardlog-2026122-143005.pdf", "hardlog-20261224-1430x5.pdf",
        "hardlog-20261224-143005-1.pdf", "hardlog-20261224-143005-.pdf", ".pdf", ""})
    EXPECT_FALSE(parsePdfJobName(name)) << name;
}

}  // namespace
}  // namespace platform::printer
