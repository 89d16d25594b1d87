/*
 * Turns a link's speed and framing numbers into termios fields. nearestRate searches a table of
 * standard speeds; nearestStandardRate passes its result on as a number, and applyLineSettings
 * uses its code once the other settings have been checked. The termios is changed in memory only,
 * so putting it on a device is left to the caller.
 */
#include "platform/serial/line_settings.h"

#include <cstdlib>

namespace platform::serial {

namespace {

struct Rate {
  int bitsPerSecond;
  speed_t code;
};

constexpr Rate kRates[] = {
    {50, B50},       {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},     {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600}, {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

// Null for zero, negative or too distant speeds. 9700 is 100 off 9600, and 100 * 100 = 10000 is
// within 3 * 9700 = 29100; 10000 is 400 off, and 40000 exceeds 30000. The 64-bit arithmetic keeps
// large speeds from overflowing.
const Rate* nearestRate(int baud) {
  if (baud <= 0) return nullptr;
  const Rate* best = nullptr;
  for (const Rate& r : kRates) {
    if (!best ||
        std::llabs(1LL * r.bitsPerSecond - baud) < std::llabs(1LL * best->bitsPerSecond - baud))
      best = &r;
  }
  // Within 3 percent: the error two ends of an asynchronous line still agree on.
  if (std::llabs(1LL * best->bitsPerSecond - baud) * 100 > 3LL * baud) return nullptr;
  return best;
}

}  // namespace

int nearestStandardRate(int baud) {
  const Rate* r = nearestRate(baud);
  return r ? r->bitsPerSecond : 0;
}

bool applyLineSettings(termios& t, const LinkSettings& settings, std::string& error) {
  const Rate* rate = nearestRate(settings.baud);
  if (!rate) {
    error = "Unsupported speed " + std::to_string(settings.baud) + " bits per second";
    return false;
  }
  if (settings.dataBits < 5 || settings.dataBits > 8) {
    error = "Unsupported data bits " + std::to_string(settings.dataBits);
    return false;
  }
  if (settings.parity < 0 || settings.parity > 2) {
    error = "Unsupported parity " + std::to_string(settings.parity);
    return false;
  }
  if (settings.stopBits != 1 && settings.stopBits != 2) {
    error = "Unsupported stop bits " + std::to_string(settings.stopBits);
    return false;
  }
  // The checks all come before this first change, so a refusal leaves t as it was.
  cfmakeraw(&t);
  static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  // The old framing must be cleared first, because the lines below only add flags.
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CLOCAL | CRTSCTS);
  t.c_cflag |= kSizes[settings.dataBits - 5] | CREAD | HUPCL;
  if (settings.parity == 1) t.c_cflag |= PARENB | PARODD;
  if (settings.parity == 2) t.c_cflag |= PARENB;
  if (settings.stopBits == 2) t.c_cflag |= CSTOPB;
  // XON and XOFF are the link's own business, as bytes in the ring.
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  // A blocking read waits for at least one byte, with no timer.
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  cfsetspeed(&t, rate->code);
  return true;
}

}  // namespace platform::serial
