#pragma once
// The terminal device behind a port: opened without becoming the controlling terminal, set
// up for the link, and given back with the settings it had.
#include <termios.h>

#include <string>

#include "platform/serial/link_clock.h"
#include "platform/serial/serial_link.h"

namespace platform::serial {

struct SerialDevice {
  int fd = -1;  // non-blocking
  std::string path;
  termios original{};
};

// The device of the port's setting (serial1, serial2); "" for another port.
std::string devicePath(int port);

// Opens path and sets it up (raw, speed, framing, DTR and RTS raised where the device has
// them). False with error in one line ("Unable to open /dev/ttyS0: No such file or
// directory") when it cannot; nothing stays open then.
bool openDevice(const std::string& path, const LinkSettings& settings, SerialDevice& device,
                std::string& error);

// Gives the settings back and closes; safe on a device that is not open.
void closeDevice(SerialDevice& device);

// Writes one byte to the non-blocking device, waiting for it to take the byte until the
// deadline. 0 when written, else the errno (ETIMEDOUT at the deadline).
int writeByte(int fd, uint8_t byte, LinkClock::time_point deadline);

}  // namespace platform::serial
