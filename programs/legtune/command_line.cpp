/*
 * Both functions check argc, which counts the program name too, before they touch argv, so a wrong
 * count yields 0 or no departure.
 */
#include "legtune/command_line.h"

#include "common/plan/departure_time.h"
#include "common/text/number_text.h"

namespace legtune {

int32_t cruiseAltitudeOf(int argc, const char* const argv[]) {
  if (argc != 2 && argc != 3) return 0;
  return common::leadingInteger(argv[1]);
}

std::optional<int> departureOf(int argc, const char* const argv[]) {
  if (argc != 3) return std::nullopt;
  const auto time = common::parseDepartureTime(argv[2]);
  // "!" parses successfully but leaves given false.
  if (!time || !time->given) return std::nullopt;
  return time->minutes;
}

}  // namespace legtune
