#pragma once
// The PC's first parallel printer, realised by the `printer` setting of platform.cfg. A
// printing program writes the printer's byte stream (code page 437, CR LF line ends, form
// feed 12, condensed print on 15 / off 18, set-up bytes of its own) and reads the status
// byte before a page. One run of a printing program is one job: what it wrote reaches the
// target when the job ends (finishJob, or the program's normal exit).
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

namespace platform::printer {

// Status bits as the printer port reports them.
inline constexpr uint8_t kTimeOut = 0x01;
inline constexpr uint8_t kIoError = 0x08;
inline constexpr uint8_t kSelected = 0x10;
inline constexpr uint8_t kOutOfPaper = 0x20;
inline constexpr uint8_t kNotBusy = 0x80;
// The printer is ready when the status byte is exactly this.
inline constexpr uint8_t kReady = kNotBusy | kSelected;

// kReady while the target can take the job; kTimeOut | kIoError (with kSelected) when it
// cannot (an unwritable file or directory, no lp, a command that cannot start), so the
// program's printer prompt shows and a second look after the fix finds it ready.
uint8_t status();

// The job's byte stream as a C stream (for fprintf and the screen library's PrintCentred);
// never null. Bytes go into the job, not yet to the target.
std::FILE* stream();
void write(std::string_view bytes);

// The print-screen service: the 25 rows of the display memory into the job, each row's 80
// characters as code page 437 bytes with its trailing blanks removed, each ended by CR LF.
void printScreen();

struct JobResult {
  bool printed = false;  // the job reached its target (false also for an empty job)
  std::string where;     // "Printed to PDF: hardlog-20261224-143005.pdf", "Sent to printer Q"
};

// Hands the job to its target now; later calls (and the exit) do nothing more.
JobResult finishJob();

// For the shell, after its printing programs have run: one line that says where the jobs
// that ended since `since` went ("Printed to PDF: a.pdf, b.pdf", "Sent to printer Q",
// "Appended to PATH", "Sent to PROG"); "" when none went anywhere.
std::string jobsSince(std::time_t since);

}  // namespace platform::printer
