#pragma once
// The PC's serial port with its modem, realised on a Linux terminal device. Port n is the
// device of the `serialN` setting of platform.cfg (serial1 = /dev/ttyS0, serial2 =
// /dev/ttyS1 by default; a USB modem or a pseudo-terminal by setting), in raw mode at the
// link's speed and framing. A reader thread takes the received bytes into the receive ring
// with software flow control, as the receive interrupt did; it wakes the program's event
// wait, so a loop that idles with IdleWait sees a byte as soon as it arrives. One link is
// open at a time.
#include <cstdint>
#include <string>

namespace platform::serial {

inline constexpr uint8_t kXon = 17;
inline constexpr uint8_t kXoff = 19;

// The receive ring and its flow-control thresholds.
inline constexpr int kRingSize = 1024;
inline constexpr int kXoffAbove = 768;  // XOFF sent once the count exceeds this
inline constexpr int kXonBelow = 256;   // XON sent once the count drops below this

struct LinkSettings {
  int port = 1;             // 1 or 2
  int baud = 2400;          // bits per second
  int parity = 0;           // 0 none, 1 odd, 2 even
  int stopBits = 1;         // 1 or 2
  int dataBits = 8;         // 5 to 8
  int timeoutSeconds = 10;  // for one byte sent, and for a byte waited for
  bool xonXoff = true;      // software flow control with XON and XOFF
};

// Opens the port's device and starts the reader; clears the ring and both flow-control
// flags. False when the port is not 1 or 2, or the device cannot be opened or set up;
// lastError() then says why in one line ("Unable to open /dev/ttyS0: No such file or
// directory"). Opening an open link closes it first.
bool serialOpen(const LinkSettings& settings);

// Sends one byte: waits up to the time-out while the other side has sent XOFF (see
// sendPastHolds), then up to the time-out for the device to take it. False on time-out, or
// when the link is closed or hung up.
bool sendByte(uint8_t byte);

// True while the other side holds the line: with flow control on, it sent XOFF and no XON
// since.
bool transmitHeld();

// What trySendByte did with its byte.
enum class SendResult { sent, held, failed };
// Sends one byte unless the other side holds the line, never waiting for its XON: held, and
// nothing sent, then. Otherwise as sendByte: failed on the device's time-out, or when the
// link is closed or hung up.
SendResult trySendByte(uint8_t byte);

// For the hang-up, which must go out whatever the other side does: from now until the next
// serialOpen, sendByte waits for its XON only until its XOFF has held the line for the
// time-out, and then sends regardless. holdOverridden tells whether a byte went so.
void sendPastHolds();
bool holdOverridden();

// True when the ring holds a byte (never waits).
bool byteWaiting();
// How many bytes the ring holds now (0 to kRingSize).
int bytesHeld();
// Waits up to the time-out for a byte from the ring and returns it; 0 on time-out, when
// the link is closed, or at once when it hung up and the ring is empty.
uint8_t receiveByte();

// Empties the ring (and sends XON when this side had sent XOFF).
void flushReceive();

// Stops the reader and gives the device back as it was found. Safe when not open.
void serialClose();

// True once the device has gone away under the open link (a USB modem unplugged, the other
// end of a pseudo-terminal closed): nothing more will arrive and nothing can be sent. The
// bytes already in the ring can still be taken. It stays true after serialClose, until the
// next serialOpen.
bool hungUp();

// Why the last serialOpen failed, or how the link was lost; "" when nothing went wrong.
std::string lastError();

// The timer hook of a call: while installed, the tick counter counts down at 18.2 ticks a
// second to 0. setTicks starts a count; ticksLeft reads it. The link's own waits last the
// same ticksFor(timeoutSeconds) ticks, measured from the monotonic clock on their own, so
// they end in time whether or not the hook is installed and leave the counter alone.
void installTimerHook();
void removeTimerHook();
void setTicks(uint32_t ticks);
uint32_t ticksLeft();

// Ticks for a wait of the given seconds: seconds * 182 / 10 + 1 (183 for 10 seconds).
constexpr uint32_t ticksFor(int seconds) { return uint32_t(seconds) * 182 / 10 + 1; }

}  // namespace platform::serial
