#pragma once
// The PC's first parallel printer, realised by the `printer` setting of platform.cfg. A
// printing program writes the printer's byte stream (code page 437, CR LF line ends, the
// control bytes of control_codes.h, set-up bytes of its own) and reads the status byte
// before a page. One run of a printing program is one job: what it wrote reaches the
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
// program's printer prompt shows and a second look after the fix finds it ready. After a
// finishJob that did not go (a command that exited non-zero, say), each look tries the job
// again and reads ready once it went. Never blocks.
uint8_t status();

// Why the last status() read an error, for the line under the printer prompt:
// "pdf /home/pilot/logs: No such file or directory", "lp exited with status 1"; "" else.
std::string statusReason();

// The job's byte stream as a C stream (for fprintf and the screen library's PrintCentred);
// never null. Bytes go into the job, not yet to the target.
std::FILE* stream();
void write(std::string_view bytes);

// The print-screen service: the 25 rows of the display memory into the job, each row's 80
// characters as code page 437 bytes with its trailing blanks removed, each ended by CR LF.
void printScreen();

struct JobResult {
  bool printed = false;  // the job reached its target (false also for an empty job)
  std::string
      where;  // "Printed to PDF in /home/pilot: hardlog-20261224-143005.pdf", "Sent to printer Q"
  std::string error;  // not printed: why ("lp exited with status 1"); "" for an empty job
};

// Hands the job to its target now; once it went, later calls (and the exit) do nothing
// more. A job that did not go stays: status() or another finishJob tries it again. A target
// that stops taking bytes or a program that does not end is given up after a time-out.
// The outcome is reported to the shell that started the program (job_report.h), or a
// failure said on standard error when there is none.
JobResult finishJob();

// The job is dropped unsent (the pilot gave it up), and `why` reported as its outcome.
void giveUpJob(std::string_view why);

// The program could not make its job and has said why itself: what it wrote still goes, as
// at any exit, but the shell is told `why`, not where those bytes went.
void failJob(std::string_view why);

// For the shell, after its printing programs have run: one line that says where the jobs
// that ended since `since` went ("Printed to PDF in /home/pilot: a.pdf, b.pdf", "Sent to printer
// Q", "Appended to PATH", "Sent to PROG"); "" when none went anywhere.
std::string jobsSince(std::time_t since);

// For tests: drop the job and its target, so the next call starts a new one from the
// settings as they are then.
void forgetJob();

}  // namespace platform::printer
