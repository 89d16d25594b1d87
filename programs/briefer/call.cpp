#include "briefer/call.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "briefer/auto_send.h"
#include "briefer/config_file.h"
#include "briefer/console_notes.h"
#include "briefer/modem.h"
#include "briefer/send_queue.h"
#include "briefer/session_log.h"
#include "common/plan/work_file_names.h"
#include "platform/base/clock.h"
#include "platform/base/key_actions.h"
#include "platform/base/pc_keys.h"
#include "platform/display/console.h"
#include "platform/display/display.h"
#include "platform/serial/serial_link.h"
#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/keys.h"

using screen::FrameStyle, screen::FillFrame, screen::PutTextCentred, screen::SetCursorPos,
    screen::ShowCursor, screen::ReadKey, screen::GetKey, screen::KeyWaiting, screen::IdleWait;

namespace briefer {

namespace {

namespace link = platform::serial;
namespace key = platform::key;

constexpr uint8_t kBoxAttr = 30;
// The longest the loop sleeps with nothing to do; the link's reader and the keyboard wake
// it earlier.
constexpr int kIdleMs = 100;
// Received bytes taken in one go before the keyboard is looked at again.
constexpr int kReceiveBatch = 512;
// After each character of an Insert string.
constexpr std::chrono::milliseconds kTypedPause{100};

// Row 25 while the service holds the line with XOFF.
constexpr const char* kKeyNotSent = "The service stopped the line: key not sent";
constexpr const char* kHangingUpAnyway = "The service stopped the line: hanging up anyway";

AutoSendCursor autoSend;

// Why the configuration was not read (refusal "" for a missing file), until a key.
void configUnreadBox(const std::string& refusal) {
  constexpr std::size_t kInside = 58 - 22 - 1;
  FillFrame(10, 22, 15, 58, kBoxAttr, FrameStyle::Single, kBoxAttr);
  PutTextCentred(
      12, 40, refusal.empty() ? "Config file briefer.cfg not found" : refusal.substr(0, kInside));
  PutTextCentred(13, 40, "Hit any key to continue");
  GetKey();
}

void logFailed() { faultLine(std::string("Unable to log session in ") + common::kBriefingLogFile); }

// Shows and logs what has arrived, up to a batch.
void takeReceived(SessionLog& log) {
  char bytes[kReceiveBatch];
  int count = 0;
  while (count < kReceiveBatch && link::byteWaiting()) bytes[count++] = char(link::receiveByte());
  const std::string_view received(bytes, std::size_t(count));
  platform::consoleWrite(received);
  if (!log.append(received)) logFailed();
}

// What the modem has answered to the dial by the time the ring is emptied: at most a ring's
// worth, dropped from the screen and the log as before, but it may be the CONNECT.
std::string dialAnswerSoFar() {
  std::string bytes;
  while (int(bytes.size()) < link::kRingSize && link::byteWaiting())
    bytes += char(link::receiveByte());
  link::flushReceive();
  return bytes;
}

// Sends the queued bytes that are due, until the service holds the line. A byte the device
// does not take within the time-out is lost, as a typed character always was.
void sendDue(SendQueue& queue) {
  while (!queue.empty() && SendQueue::Clock::now() >= queue.dueAt()) {
    if (link::trySendByte(queue.front()) == link::SendResult::held) return;
    queue.pop(SendQueue::Clock::now());
  }
}

// At End: what is queued goes first, Insert strings at their pace, unless the service holds
// the line (the hang-up then goes past it) or the line is gone.
void sendQueued(SendQueue& queue) {
  for (sendDue(queue); !queue.empty() && !link::transmitHeld() && !link::hungUp(); sendDue(queue)) {
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(queue.dueAt() - SendQueue::Clock::now());
    if (wait.count() > 0) platform::delayMs(int(wait.count()));
  }
  queue.clear();
}

// How long the loop may sleep: no later than the next queued byte is due.
int idleMs(const SendQueue& queue) {
  if (queue.empty() || link::transmitHeld()) return kIdleMs;
  const auto wait =
      std::chrono::ceil<std::chrono::milliseconds>(queue.dueAt() - SendQueue::Clock::now());
  return int(std::clamp<long long>(wait.count(), 1, kIdleMs));
}

// A terminal key's command; false when it ends the call.
using TerminalKey = key::KeyAction<bool (*)(const BrieferConfig&, SendQueue&)>;

bool endCall(const BrieferConfig&, SendQueue&) { return false; }

// Ins: the next auto-send string and a carriage return.
bool sendNextString(const BrieferConfig& config, SendQueue& queue) {
  if (const std::string* text = autoSend.peek(config)) {
    if (!queue.hasRoom(text->size() + 1)) {
      rowNote(kKeyNotSent);  // the string stays next
    } else {
      queue.push(*autoSend.take(config), kTypedPause);
      queue.push("\r");
    }
  }
  return true;
}

// F10: the auto-send strings from the first again.
bool rewindStrings(const BrieferConfig&, SendQueue&) {
  autoSend.rewind();
  return true;
}

constexpr TerminalKey kTerminalKeys[] = {
    {key::scan::kEnd, endCall},
    {key::scan::kIns, sendNextString},
    {key::scan::kF10, rewindStrings},
};

// One key of the terminal, queued to be sent; false for End. A key that finds the queue
// full (the service has held the line that long) is not sent, and row 25 says so.
bool terminalKey(uint16_t word, const BrieferConfig& config, SendQueue& queue) {
  if (key::charOf(word) != 0) {
    const char ch = char(key::charOf(word));
    if (!queue.push(std::string_view(&ch, 1))) rowNote(kKeyNotSent);
    return true;
  }
  const TerminalKey* entry = key::findKey(kTerminalKeys, key::scanOf(word));
  return entry == nullptr || entry->action(config, queue);
}

// Keys, the line and the queue in turn, so that a held line holds neither the keys nor
// what arrives.
void terminalLoop(const BrieferConfig& config, SessionLog& log) {
  SendQueue queue;
  for (;;) {
    sendDue(queue);
    if (KeyWaiting()) {
      if (!terminalKey(ReadKey(), config, queue)) return sendQueued(queue);
    } else if (link::byteWaiting()) {
      takeReceived(log);
    } else if (link::hungUp()) {
      faultLine(link::lastError().empty() ? "The line was hung up" : link::lastError());
      return;
    } else {
      IdleWait(idleMs(queue));
    }
  }
}

// The hang-up goes out even to a service that holds the line: past its XOFF once that has
// lasted the time-out.
void hangUpAndReset(const link::LinkSettings& settings) {
  if (link::transmitHeld()) rowNote(kHangingUpAnyway);
  link::sendPastHolds();
  sendModemString(kModemHangUp);
  link::flushReceive();
  sendModemString(kModemReset);
  link::removeTimerHook();
  const bool overridden = link::holdOverridden();
  // Programming the port again leaves it as the call found it; a device that has gone
  // cannot be.
  if (!link::hungUp()) link::serialOpen(settings);
  link::serialClose();
  link::flushReceive();
  if (overridden) rowNote(kHangingUpAnyway);
}

}  // namespace

void callBriefer() {
  ShowCursor();
  SetCursorPos(3, 1);
  BrieferConfig config;
  std::string refusal;
  if (!readBrieferConfig(kConfigFile, config, refusal)) {
    configUnreadBox(refusal);
    return;
  }
  link::LinkSettings settings;
  settings.baud = lineSpeedOf(config);
  settings.port = portNumberOf(config);

  link::installTimerHook();
  if (!link::serialOpen(settings)) {
    const std::string why = link::lastError();
    faultLine(why.empty() ? "Unable to open serial port " + std::to_string(settings.port) : why);
    link::removeTimerHook();
    return;
  }
  sendModemString(kModemReset);
  sendModemString(kModemSetUp);
  link::flushReceive();

  platform::consoleTextColor(kDialColour);
  platform::consolePrintf("Dialing %s at %s baud on port %s\r\n", config.phoneNumber.c_str(),
                          config.baudText.c_str(), config.portText.c_str());
  platform::consoleTextColor(kSessionColour);
  sendModemString(kDialCommand);
  sendModemString(config.phoneNumber);
  sendModemString("\r");
  const std::string answer = dialAnswerSoFar();

  SessionLog log;
  if (!log.create()) logFailed();
  log.seeAnswer(answer);
  terminalLoop(config, log);
  hangUpAndReset(settings);
  if (!log.close()) logFailed();
}

}  // namespace briefer
