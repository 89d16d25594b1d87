#pragma once
// The program's own standard output and error shown on the display: while it is attached,
// what it writes to a stream that is the terminal (or the pipe through which its parent shows
// its output) goes through a pipe of its own into the console.
namespace platform::capture {

void start();
// Hands what the pipe holds to the console.
void drain();
// The streams back where they were; what a still running child writes later is dropped.
void stop();

}  // namespace platform::capture
