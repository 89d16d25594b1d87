#include "briefer/call.h"

#include <cstdint>
#include <string>

#include "briefer/auto_send.h"
#include "briefer/config_file.h"
#include "briefer/modem.h"
#include "briefer/session_log.h"
#include "platform/base/pc_keys.h"
#include "platform/display/console.h"
#include "platform/serial/serial_link.h"
#include "screen/cells.h"
#include "screen/cursor.h"
#include "screen/keys.h"

namespace briefer {

namespace {

namespace link = platform::serial;
namespace key = platform::key;

constexpr uint8_t kBoxAttr = 30;
constexpr int kDialColour = 10, kSessionColour = 11, kFaultColour = 12;
// The longest the loop sleeps with nothing to do; the link's reader and the keyboard wake
// it earlier.
constexpr int kIdleMs = 100;
// Received bytes taken in one go before the keyboard is looked at again.
constexpr int kReceiveBatch = 512;

AutoSendCursor autoSend;

// Why the configuration was not read (refusal "" for a missing file), until a key.
void configUnreadBox(const std::string& refusal) {
  constexpr std::size_t kInside = 58 - 22 - 1;
  FillFrame(10, 22, 15, 58, kBoxAttr, kFrameSingle, kBoxAttr);
  PutTextCentred(12, 40, refusal.empty() ? "Config file briefer.cfg not found" : refusal.substr(0, kInside));
  PutTextCentred(13, 40, "Hit any key to continue");
  GetKey();
}

// A line of its own in the fault colour, then back to the session's colour.
void faultLine(const std::string& text) {
  if (platform::consoleWhereX() != 1) platform::consoleWrite("\r\n");  // after the service's text
  platform::consoleTextColor(kFaultColour);
  platform::consolePrintf("%s\r\n", text.c_str());
  platform::consoleTextColor(kSessionColour);
}

void logFailed() { faultLine(std::string("Unable to log session in ") + kSessionLog); }

// Shows and logs what has arrived, up to a batch.
void takeReceived(SessionLog& log) {
  char bytes[kReceiveBatch];
  int count = 0;
  while (count < kReceiveBatch && link::byteWaiting()) bytes[count++] = char(link::receiveByte());
  const std::string_view received(bytes, std::size_t(count));
  platform::consoleWrite(received);
  if (!log.append(received)) logFailed();
}

// One key of the terminal; false for End.
bool terminalKey(uint16_t word, const BrieferConfig& config) {
  if (key::charOf(word) != 0) {
    link::sendByte(key::charOf(word));  // lost when it cannot be sent
    return true;
  }
  switch (key::scanOf(word)) {
    case key::scan::kEnd:
      return false;
    case key::scan::kIns:
      if (const std::string* text = autoSend.take(config)) sendTyped(*text);
      return true;
    case key::scan::kF10:
      autoSend.rewind();
      return true;
    default:
      return true;
  }
}

void terminalLoop(const BrieferConfig& config, SessionLog& log) {
  for (;;) {
    if (KeyWaiting()) {
      if (!terminalKey(ReadKey(), config)) return;
    } else if (link::byteWaiting()) {
      takeReceived(log);
    } else if (link::hungUp()) {
      faultLine(link::lastError().empty() ? "The line was hung up" : link::lastError());
      return;
    } else {
      IdleWait(kIdleMs);
    }
  }
}

void hangUpAndReset(const link::LinkSettings& settings) {
  sendModemString(kModemHangUp);
  link::flushReceive();
  sendModemString(kModemReset);
  link::removeTimerHook();
  // Programming the port again leaves it as the call found it; a device that has gone
  // cannot be.
  if (!link::hungUp()) link::serialOpen(settings);
  link::serialClose();
  link::flushReceive();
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
  link::flushReceive();

  SessionLog log;
  if (!log.create()) logFailed();
  terminalLoop(config, log);
  hangUpAndReset(settings);
  if (!log.close()) logFailed();
}

}  // namespace briefer
