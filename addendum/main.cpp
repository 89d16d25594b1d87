// addendum: prints the plan supplement of the plan in the working directory ("plansupp.$$$"):
// the airport pages of origin and destination and the filled-in flight-plan form.
#include "addendum/supplement.h"
#include "platform/display/display.h"

int main() {
  platform::displayAttach();
  return printSupplement();
}
