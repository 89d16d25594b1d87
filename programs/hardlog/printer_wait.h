#pragma once
// The wait for the printer before a page: its prompts at column 30 of row 12 until the
// status byte reads ready, the target and the reason on the row below an error.

namespace hardlog {

inline constexpr const char* kPrinterErrorPrompt = "Printer error.  Fix and hit any key";
inline constexpr const char* kPaperAlarmPrompt = "Paper alarm.  Fix and hit any key";

enum class PrinterWait {
  Ready,
  InputEnded,  // no fix can ever be confirmed: the job goes as it is at the end
  GivenUp,     // Escape at a prompt: the job is dropped
};

// Returns when the printer is ready. On the display each prompt waits for a key; with no
// display it goes to standard error and waits for a line of standard input.
PrinterWait waitForPrinter();

}  // namespace hardlog
