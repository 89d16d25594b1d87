#pragma once
// Putting the host's terminal back as found, from anywhere: the normal exit, the end
// signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT), the fatal ones, and a stop (Ctrl-Z, SIGTSTP),
// after which SIGCONT has the terminal taken again and the whole screen redrawn. What the handlers
// need is kept where they may read it without locks, and they use only async-signal-safe calls.
#include <termios.h>

#include <string_view>

namespace platform::restore {

// Writes all of data to fd, waiting while the terminal is busy; gives up when it is gone.
// Async-signal-safe.
void writeAll(int fd, const char* data, size_t size);

// From now on a terminal restore writes bytes to tty and sets its modes back to found;
// continued after a stop, the host writes again at once (the alternate screen is entered
// again before any program sharing the terminal draws).
void arm(int tty, std::string_view bytes, const struct termios& found, std::string_view again = {});
// The restore itself, once per arming. Async-signal-safe.
void putBack();
// Armed again with the same bytes and modes, after the terminal was taken again.
void rearm();

// On a signal, standard error goes back to savedStderr with what is still in the capture
// pipe (-1, -1: nothing to give back).
void setCaptureForSignals(int savedStderr, int captureRead);

// SIGWINCH and SIGCONT for every program that presents; the end, fatal and stop signals for
// the host.
void installHandlers(bool host);
void uninstallHandlers();

// True once after each change of the terminal's size (and at the first call).
bool takeResize();
bool resizePending();
void noteResize();

// True once after the program was continued from a stop: the terminal must be taken again
// and repainted whole.
bool takeContinued();
bool continuedPending();

}  // namespace platform::restore
