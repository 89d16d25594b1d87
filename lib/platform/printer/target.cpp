/*
 * Turns a parsed `printer` setting into the object that takes the jobs. A setting that could not
 * be parsed also yields a target, one that refuses with the parser's message, so callers need no
 * separate path for a bad setting.
 */
#include "platform/printer/target.h"

#include "platform/printer/command_target.h"
#include "platform/printer/cups_target.h"
#include "platform/printer/file_target.h"
#include "platform/printer/pdf_target.h"

namespace platform::printer {

namespace {

// A `printer` setting that names no target: never ready, so the printer prompt shows.
class InvalidTarget : public Target {
 public:
  explicit InvalidTarget(std::string error) : error_(std::move(error)) {}
  // Passing the message through takes() stores it, so refusal() can give it to status() right
  // after this call.
  bool canTake() override { return takes(false, error_); }
  Delivery send(std::string_view) override { return {false, "", error_}; }
  std::string jobsSince(std::time_t) const override { return ""; }

 private:
  std::string error_;
};

}  // namespace

std::unique_ptr<Target> makeTarget(const TargetSetting& setting, const std::string& program,
                                   const TimeLimits& limits) {
  switch (setting.kind) {
    case TargetSetting::Cups:
      return std::make_unique<CupsTarget>(setting.place, limits);
    case TargetSetting::Pdf:
      return std::make_unique<PdfTarget>(setting.place, program, limits);
    case TargetSetting::File:
      return std::make_unique<FileTarget>(setting.place, limits);
    case TargetSetting::Command:
      return std::make_unique<CommandTarget>(setting.argv, limits);
    case TargetSetting::Invalid:
      // Leaves the switch for the refusing target below, which also catches a kind value that
      // matches no case.
      break;
  }
  return std::make_unique<InvalidTarget>(setting.error);
}

}  // namespace platform::printer
