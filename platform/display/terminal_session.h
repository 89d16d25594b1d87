#pragma once
// The terminal that presents the display: taken over by the first program (the host) and
// shared by the programs it starts (guests), and put back as found when the host ends.
#include <string_view>

namespace platform::session {

// Takes the terminal: the host's when this process inherited a display whose host still
// runs (driven with the capabilities the host stored), else standard input/output when
// both are a terminal and this program reads terminfo (platform/terminfo) to drive it.
// inheritedOnly: attach only to a display inherited from a parent. While attached, the
// terminal's input is a source of the event wait.
bool attach(bool inheritedOnly = false);
bool active();
// Whether attach would find a terminal, without taking it.
bool available();
bool isHost();
// Writes what changed to the terminal (with what the program wrote to its standard
// streams, through the console).
void present();
void bell();
// Hands the terminal to an outside program (ordinary modes, standard streams on the
// terminal) and takes it back, repainting everything.
void suspend();
void resume();
void detach();

// For unit tests: never take a terminal in this process.
void forbid();
bool forbidden();

}  // namespace platform::session
