/*
 * Hands key reading and waiting to the platform; GetKey turns the word into one code.
 */
#include "screen/keys.h"

#include "platform/display/display.h"

namespace screen {

uint16_t ReadKey() { return platform::readKeyWord(); }

int GetKey() { return keyCodeOf(ReadKey()); }

bool KeyWaiting() { return platform::keyWaiting(); }

void IdleWait(int ms) { platform::idleWait(ms); }

}  // namespace screen
