#pragma once
// Layout of the shared display memory object. Every program of one session maps the same
// object, so the layout is fixed (plain data, no pointers) and carries a magic and version
// that a program checks before trusting an inherited descriptor.
#include <sys/types.h>
#include <termios.h>

#include <cstddef>
#include <cstdint>

#include "platform/base/process.h"
#include "platform/display/display.h"

namespace platform {

constexpr uint32_t kDisplayMagic = 0x4e564450;  // "NVDP"
constexpr uint32_t kDisplayVersion = 3;

// Room for the message of a program that ends on a fault (a few screen rows).
constexpr size_t kEndingFaultBytes = 512;

// Room for the terminal capabilities the host stores for its guests.
constexpr size_t kTermCapsBytes = 64 * 1024;

// The descriptor of the terminal the display is presented on, for the same children.
constexpr const char* kDisplayTtyEnv = "NAVSUITE_DISPLAY_TTY";

// The descriptor an environment variable names, or -1 when it names none (or a standard
// stream, which is never one of ours).
int fdFromEnv(const char* name);

constexpr uint16_t kUnknownAttr = 0xffff;

struct DisplayMemory {
  uint32_t magic;
  uint32_t version;
  Cell cells[kRows * kCols];
  int16_t cursorRow, cursorCol;
  uint8_t shapeStart, shapeEnd;
  MouseState mouse;

  // The program that set up the terminal and puts it back; its children only present.
  pid_t hostPid;
  // What the terminal shows now, as the presenters last wrote it. Shared so that a child
  // continues where its parent's presenter left off: no clear when it starts or returns.
  Cell shadow[kRows * kCols];
  uint8_t shadowValid;         // 0: the terminal's contents are unknown, repaint everything
  uint8_t tooSmallShown;       // the "terminal too small" notice is on the terminal
  uint8_t shownCursorVisible;  // 0 hidden, 1 visible, 0xff unknown
  int16_t termRow, termCol;    // where the terminal's cursor is; -1 unknown
  uint16_t shownAttr;          // the terminal's current PC attribute, kUnknownAttr unknown
  int16_t termRows, termCols;  // the terminal's size when last looked at
  // The terminal's modes as the host found them, for whoever hands the terminal to an
  // outside program or puts it back.
  struct termios foundTermios;
  uint8_t foundTermiosValid;
  // The pipe (its inode) through which the presenting program's standard output reaches
  // the console: a child that inherited it shows its own output the same way.
  uint64_t captureIno;
  // The host's terminal capabilities (storeTermCaps), so that the programs it starts drive
  // the same terminal without reading terminfo themselves; 0 bytes when there are none.
  uint32_t termCapsSize;
  uint8_t termCaps[kTermCapsBytes];
  // The message of the fault the last program to end on one ended with, for the program that
  // started it: its exit status alone does not say (a database fault may end with 0).
  uint16_t endingFaultSize;
  char endingFault[kEndingFaultBytes];
};

// The display memory of this process: attached on first use (in-process when nothing
// else was set up), never null.
DisplayMemory& displayMemory();
void resetDisplayMemory(DisplayMemory& m);
// Forget what the terminal shows: the next present() repaints every cell.
void invalidateShadow(DisplayMemory& m);

// A new shared display memory object in the power-on state; its descriptor (not
// close-on-exec), or -1.
int createDisplayObject();
// Maps the object behind fd when it is a display memory object of this version; else null.
DisplayMemory* mapDisplayObject(int fd);
// True when the environment names a valid display memory object.
bool inheritedDisplayAvailable();
// Makes the display memory of this process the shared object: the one named in the
// environment when valid, else a new one (whose descriptor goes into the environment).
// Keeps what the in-process memory held. False when no shared object could be made.
bool useSharedDisplay(bool& inherited);

}  // namespace platform
