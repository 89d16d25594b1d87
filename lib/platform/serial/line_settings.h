#pragma once
// The link's speed and framing as termios settings: raw mode, the nearest standard speed,
// data bits, parity and stop bits, the modem lines honoured (CLOCAL off) and the modem hung
// up when the device is closed (HUPCL).
#include <termios.h>

#include <string>

#include "platform/serial/serial_link.h"

namespace platform::serial {

// The standard rate nearest to baud when it is within what a UART tolerates (3 percent),
// else 0.
int nearestStandardRate(int baud);

// Sets t for the link. False, with error saying why in one line, for a speed no standard
// rate matches or framing outside the link's ranges.
bool applyLineSettings(termios& t, const LinkSettings& settings, std::string& error);

}  // namespace platform::serial
