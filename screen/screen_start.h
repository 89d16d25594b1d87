#pragma once
// Start-up and exit of the screen for the programs that use windows.

// Attaches the display, keeps the cursor position and shape found, hides the cursor and
// opens a full-screen window blanked in light grey on black (keeping the screen found).
// ScreenExit is registered to run at exit. A second call before ScreenExit does nothing.
void ScreenInit();
// Puts back the screen, cursor position and shape that ScreenInit found. Runs once.
void ScreenExit();
