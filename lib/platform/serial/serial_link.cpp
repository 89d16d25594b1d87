// The one link of the program: its device, its ring and its reader, and the operations of
// serial_link.h over them.
#include "platform/serial/serial_link.h"

#include <poll.h>

#include <cerrno>

#include "platform/base/event_wait.h"
#include "platform/serial/link_reader.h"
#include "platform/serial/serial_device.h"

namespace platform::serial {

namespace {

// Wakes the program's event wait when the reader stored bytes or the line hung up.
class LinkEvents : public EventSource {
 public:
  explicit LinkEvents(LinkReader& reader) : reader_(reader) {}
  int descriptor() const override { return reader_.eventDescriptor(); }
  bool service(short revents) override {
    if (!(revents & POLLIN)) return false;
    reader_.clearEvents();
    return true;
  }

 private:
  LinkReader& reader_;
};

struct Link {
  bool open = false;
  LinkSettings settings;
  SerialDevice device;
  ReceiveRing ring;
  LinkReader reader;
  LinkEvents events{reader};
  std::string error;
  bool pastHolds = false;       // sendPastHolds is in force
  bool holdOverridden = false;  // and a byte went past a held line
};

Link& link() {
  static Link* theLink = new Link;  // never destroyed: the reader may outlive static exit
  return *theLink;
}

// Hands the byte to the device; false on its time-out or a lost line.
bool writeToDevice(Link& l, uint8_t byte) {
  int failed = writeByte(l.device.fd, byte, deadlineAfter(l.settings.timeoutSeconds));
  if (failed == 0) return true;
  if (failed != ETIMEDOUT) l.reader.markHungUp(failed);
  return false;
}

}  // namespace

bool serialOpen(const LinkSettings& settings) {
  serialClose();
  Link& l = link();
  l.error.clear();
  l.reader.forgetLoss();
  l.settings = settings;
  l.pastHolds = l.holdOverridden = false;
  std::string path = devicePath(settings.port);
  if (path.empty()) {
    l.error = "No serial port " + std::to_string(settings.port) + ": the port must be 1 or 2";
    return false;
  }
  if (!openDevice(path, settings, l.device, l.error)) return false;
  l.ring.reset();
  if (!l.reader.start(l.device.fd, path, settings, l.ring, l.error)) {
    closeDevice(l.device);
    return false;
  }
  platform::addEventSource(l.events);
  l.open = true;
  return true;
}

void serialClose() {
  Link& l = link();
  if (!l.open) return;
  platform::removeEventSource(l.events);
  l.reader.stop();
  closeDevice(l.device);
  l.ring.reset();
  l.open = false;
}

bool sendByte(uint8_t byte) {
  Link& l = link();
  if (!l.open || l.reader.hungUp()) return false;
  if (l.ring.transmitPaused()) {
    auto resumed = [&] { return !l.ring.transmitPaused() || l.reader.hungUp(); };
    const auto timeout = timeoutOf(l.settings.timeoutSeconds);
    const auto deadline = l.pastHolds ? l.reader.heldSince() + timeout : LinkClock::now() + timeout;
    if (!l.reader.waitFor(deadline, resumed)) {
      if (!l.pastHolds) return false;
      l.holdOverridden = true;
    }
    if (l.reader.hungUp()) return false;
  }
  return writeToDevice(l, byte);
}

SendResult trySendByte(uint8_t byte) {
  Link& l = link();
  if (!l.open || l.reader.hungUp()) return SendResult::failed;
  if (l.ring.transmitPaused()) return SendResult::held;
  return writeToDevice(l, byte) ? SendResult::sent : SendResult::failed;
}

bool transmitHeld() {
  Link& l = link();
  return l.open && l.ring.transmitPaused();
}

void sendPastHolds() { link().pastHolds = true; }

bool holdOverridden() { return link().holdOverridden; }

bool byteWaiting() {
  Link& l = link();
  return l.open && !l.ring.empty();
}

int bytesHeld() {
  Link& l = link();
  return l.open ? l.ring.count() : 0;
}

uint8_t receiveByte() {
  Link& l = link();
  if (!l.open) return 0;
  // What arrived before a hang-up is still delivered; only an empty ring ends at once.
  if (l.ring.empty()) {
    auto arrived = [&] { return !l.ring.empty() || l.reader.hungUp(); };
    l.reader.waitFor(deadlineAfter(l.settings.timeoutSeconds), arrived);
    if (l.ring.empty()) return 0;
  }
  bool xonDue = false;
  uint8_t byte = l.ring.take(xonDue);
  l.reader.roomFreed();
  if (xonDue) l.reader.settleFlow();
  return byte;
}

void flushReceive() {
  Link& l = link();
  if (!l.open) return;
  bool xonDue = false;
  l.ring.drain(xonDue);
  l.reader.roomFreed();
  if (xonDue) l.reader.settleFlow();
}

bool hungUp() { return link().reader.hungUp(); }

std::string lastError() {
  Link& l = link();
  if (!l.error.empty()) return l.error;
  return l.reader.lossReason();
}

}  // namespace platform::serial
