#include "legtune/command_line.h"

#include "common/text/number_text.h"

namespace legtune {

int32_t cruiseAltitudeOf(int argc, const char* const argv[]) {
  if (argc != 2) return 0;
  return common::leadingInteger(argv[1]);
}

}  // namespace legtune
