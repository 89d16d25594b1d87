#include "screen/keys.h"

#include "platform/display.h"

uint16_t ReadKey() { return platform::readKeyWord(); }

int GetKey() {
  const uint16_t word = ReadKey();
  const int ch = word & 0xFF;
  return ch != 0 ? ch : 256 + (word >> 8);
}
