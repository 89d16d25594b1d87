/*
 * Holds the program until the printer can take a page. waitForPrinter reads the status in a loop,
 * and prompt shows what is wrong and turns the pilot's answer into a PrinterWait. A key only leads
 * to another look at the status; the wait ends when the printer is ready, the input ends or Escape
 * is pressed.
 */
#include "hardlog/printer_wait.h"

#include <chrono>
#include <cstdint>
#include <string>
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

// Shows the prompt (and under it the reason, when there is one) and waits for the pilot's
// key.
PrinterWait prompt(const char* text, const std::string& reason) {
  platform::messageAt(kPromptRow, kPromptCol, text);
  if (!reason.empty()) platform::messageAt(kPromptRow + 1, 1, reason);
  if (platform::consoleOnDisplay()) {
    const int key = GetKey();
    // Both rows are cleared even without a reason, so no old text stays under a later prompt.
    for (int row : {kPromptRow, kPromptRow + 1}) {
      GotoRowCol(row, row == kPromptRow ? kPromptCol : 1);
      ClearToEol();
    }
    return key == screen::kKeyEscape ? PrinterWait::GivenUp : PrinterWait::Ready;
  }
  char line[2];
  return platform::consoleReadLine(line, 1) >= 0 ? PrinterWait::Ready : PrinterWait::InputEnded;
}

}  // namespace

PrinterWait waitForPrinter() {
  for (;;) {
    const uint8_t status = printer::status();
    if (status == printer::kReady) return PrinterWait::Ready;
    PrinterWait answer = PrinterWait::Ready;
    // Errors are tested before paper: with both bits set, the error prompt and its reason are
    // shown.
    if (status & (printer::kTimeOut | printer::kIoError))
      answer = prompt(kPrinterErrorPrompt, printer::statusReason());
    else if (status & printer::kOutOfPaper)
      answer = prompt(kPaperAlarmPrompt, "");
    else
      std::this_thread::sleep_for(kBusyPause);
    // Ready here means only that the status should be read again.
    if (answer != PrinterWait::Ready) return answer;
  }
}

}  // namespace hardlog
