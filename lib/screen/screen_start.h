#pragma once
// Start-up and exit of the screen for the programs that use windows.

namespace screen {

// Attaches the display, keeps the cursor position and shape found, hides the cursor and
// opens a full-screen window blanked in light grey on black (keeping the screen found).
// ScreenExit is registered to run at exit. A second call before ScreenExit does nothing.
void ScreenInit();
// Puts back the screen, cursor position and shape that ScreenInit found. Runs once.
void ScreenExit();

// For the interactive programs, first thing: when no terminal can show the display (none
// at all, or one that cannot position its cursor such as TERM=dumb), says so on standard
// error and ends the program with status 255 before it reads a key or writes a file.
void RequireTerminal(const char* program);

}  // namespace screen
