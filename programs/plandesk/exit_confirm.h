#pragma once
// Alt-X: the exit confirmation, with the defaults question when they changed. Ends the
// program when confirmed; otherwise returns with the form as it was.

namespace plandesk {

void confirmExit();

// Leaving: clear screen, delete "planwind.$$$" and "fplanout.$$$", exit status 0.
[[noreturn]] void leaveProgram();

}  // namespace plandesk
