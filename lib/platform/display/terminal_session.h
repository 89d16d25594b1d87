#pragma once
// The terminal that presents the display: taken over by the first program (the host) and
// shared by the programs it starts (guests), and put back as found when the host ends.
#include <string_view>

#include "platform/display/mouse_scale.h"

namespace platform::session {

// Takes the terminal: the host's when this process inherited a display whose host still
// runs (driven with the capabilities the host stored), else standard input/output when
// both are a terminal and this program reads terminfo (platform/display/terminfo) to drive it.
// inheritedOnly: attach only to a display inherited from a parent. While attached, the
// terminal's input is a source of the event wait.
bool attach(bool inheritedOnly = false);
bool active();
// Whether attach would find a terminal, without taking it.
bool available();
// Writes what changed to the terminal (with what the program wrote to its standard
// streams, through the console).
void present();
void bell();
// Puts the terminal back as found (also run at exit and on fatal signals).
void detach();

// For a picture drawn over the text screen (graphics in the terminal): the terminal's
// descriptor, bytes written straight to it (after what the display has to show), bytes
// read from it around an answer that go back to the input, and the scale of the mouse
// reports. While covered the cells are not presented; uncovering repaints them all.
int terminalFd();
void write(std::string_view bytes);
void takeInput(std::string_view bytes);
void setMouseScale(const MouseScale& scale);
void cover(bool covered);

// For unit tests: never take a terminal in this process.
void forbid();
bool forbidden();

}  // namespace platform::session
