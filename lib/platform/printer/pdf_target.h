#pragma once
// `printer = pdf DIR`: each job rendered as one PDF file in DIR, named by pdf_job_name.h.
#include "platform/printer/target.h"

namespace platform::printer {

class PdfTarget : public Target {
 public:
  PdfTarget(std::string dir, std::string program, TimeLimits limits)
      : dir_(std::move(dir)), program_(std::move(program)), limits_(limits) {}
  bool canTake() override;  // DIR is a directory we may write in
  Delivery send(std::string_view job) override;
  // "Printed to PDF in /abs/DIR: a.pdf, b.pdf": the files of DIR named for a time from
  // `since` on; a delivery's `where` names its one file so.
  std::string jobsSince(std::time_t since) const override;

 private:
  std::string printedTo() const;  // "Printed to PDF in /abs/DIR: "

  std::string dir_;
  std::string program_;
  TimeLimits limits_;
};

}  // namespace platform::printer
