// addendum: prints the plan supplement of the plan in the working directory ("plansupp.$$$"):
// the airport pages of origin and destination and the filled-in flight-plan form.
#include "addendum/supplement.h"
#include "platform/base/settings.h"
#include "platform/display/display.h"

int main() {
  // A bad settings file is refused here, before the printer job exists to be sent at exit.
  platform::checkSettings();
  platform::displayAttach();
  return addendum::printSupplement();
}
