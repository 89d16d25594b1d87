#pragma once
// The plan supplement as one printer job: the origin's and the destination's airport pages
// under the title, then the flight-plan form filled in from "plansupp.$$$" and printed from
// the screen. A missing work file or airport ends the job quietly with what was printed.

namespace addendum {

// Runs the supplement; the exit status (always 0: the shell does not read it). A database
// that cannot be read ends the program with its message and status instead.
int printSupplement();

}  // namespace addendum
