#pragma once
// The wait for the printer before a page: its prompts at column 30 of row 12 until the
// status byte reads ready.

namespace hardlog {

inline constexpr const char* kPrinterErrorPrompt = "Printer error.  Fix and hit any key";
inline constexpr const char* kPaperAlarmPrompt = "Paper alarm.  Fix and hit any key";

// Returns when the printer is ready. On the display each prompt waits for a key; with no
// display it goes to standard error and waits for a line of standard input. False when the
// input has ended, so no fix can ever be confirmed.
bool waitForPrinter();

}  // namespace hardlog
