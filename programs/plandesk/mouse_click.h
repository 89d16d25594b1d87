#pragma once
// A left click on the form: on a field it moves the cursor there; on a menu button it lights
// the button and stands for the button's key.
#include <cstdint>

namespace plandesk {

// The keyboard word the click stands for (scan code * 256), or 0 for no key.
uint16_t handleClick();

// Puts a lit button's cells back, if one is lit.
void unlightButton();

}  // namespace plandesk
