#include "common/plan/flight_args.h"

#include <cstdint>

#include "common/text/number_text.h"
#include "common/text/text_fields.h"

namespace common {

namespace {

int32_t intArg(const char* text) { return leadingInteger(text); }

int16_t shortArg(const char* text) { return static_cast<int16_t>(intArg(text)); }

}  // namespace

std::vector<std::string> flightArguments(const FlightFigures& figures) {
  std::vector<std::string> words;
  for (const std::string* text : figureTexts(figures)) words.push_back(trimBothEnds(*text));
  return words;
}

FlightParams parseFlightArgs(char* const args[7]) {
  FlightParams params;
  params.altitude = intArg(args[0]);
  params.airspeed = shortArg(args[1]);
  params.fuelAmount = intArg(args[2]);
  params.fuelUnit = args[3];
  params.climbSpeed = shortArg(args[4]);
  params.climbRate = shortArg(args[5]);
  double rate = leadingReal(args[6]);
  params.fuelRate = rate > 1e30 ? 1e30f : rate < -1e30 ? -1e30f : static_cast<float>(rate);
  return params;
}

FlightParams flightParams(const FlightFigures& figures) {
  std::vector<std::string> words = flightArguments(figures);
  char* args[7];
  for (size_t i = 0; i < 7; ++i) args[i] = words[i].data();
  return parseFlightArgs(args);
}

}  // namespace common
