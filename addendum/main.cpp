// addendum: prints the plan supplement of the plan in the working directory ("plansupp.$$$"):
// the airport pages of origin and destination and the filled-in flight-plan form.
#include "addendum/supplement.h"
#include "platform/base/settings.h"
#include "platform/display/display.h"
#include "platform/printer/printer.h"
#include "platform/printer/target_setting.h"

namespace {

constexpr int kNotPrinted = 255;

}  // namespace

int main() {
  // A bad settings file is refused here, before the printer job exists to be sent at exit.
  platform::checkSettings();
  platform::printer::checkPrinterSetting();
  platform::displayAttach();
  const int status = addendum::printSupplement();
  const platform::printer::JobResult job = platform::printer::finishJob();
  return !job.printed && !job.error.empty() ? kNotPrinted : status;
}
