#include "hardlog/printer_wait.h"

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/display/console.h"
#include "platform/printer/printer.h"
#include "screen/console_ops.h"
#include "screen/keys.h"

using screen::GotoRowCol, screen::ClearToEol, screen::GetKey;

namespace printer = platform::printer;

namespace hardlog {

namespace {

constexpr int kPromptRow = 12;
constexpr int kPromptCol = 30;
// A busy or deselected printer is asked again after this pause.
constexpr auto kBusyPause = std::chrono::milliseconds(20);

// Shows the prompt and waits for the pilot's key; false at the end of the input.
bool prompt(const char* text) {
  platform::messageAt(kPromptRow, kPromptCol, text);
  if (platform::consoleOnDisplay()) {
    GetKey();
    GotoRowCol(kPromptRow, kPromptCol);
    ClearToEol();
    return true;
  }
  char line[2];
  return platform::consoleReadLine(line, 1) >= 0;
}

}  // namespace

bool waitForPrinter() {
  for (;;) {
    const uint8_t status = printer::status();
    if (status == printer::kReady) return true;
    if ((status & (printer::kTimeOut | printer::kIoError)) && !prompt(kPrinterErrorPrompt)) return false;
    if ((status & printer::kOutOfPaper) && !prompt(kPaperAlarmPrompt)) return false;
    if (!(status & (printer::kTimeOut | printer::kIoError | printer::kOutOfPaper)))
      std::this_thread::sleep_for(kBusyPause);
  }
}

}  // namespace hardlog
