#pragma once
// The chart's reading of the mouse buttons.

namespace mapdeck {

// Waits until no button is down, for a click to act on its release.
void waitButtonsUp();
// Waits for the release and forgets the presses, so the click that closed a box or the zoom
// acts no further.
void settleButtons();
// Waits until a key is pressed (read and dropped) or the left button's press information
// reports a button down: how the chart's boxes wait.
void waitKeyOrButton();

}  // namespace mapdeck
