#include "screen/library_state.h"

#include "screen/mouse.h"
#include "screen/testing.h"

LibraryState& libraryState() {
  static LibraryState state;
  return state;
}

void ScreenLibraryReset() {
  // The full-screen window is dropped with its cells, not closed: the test's display is
  // reset separately.
  LibraryState& s = libraryState();
  if (s.start.fullScreen) {
    delete[] s.start.fullScreen->cells;
    delete s.start.fullScreen;
  }
  const bool registered = s.start.exitRegistered;
  s = LibraryState{};
  s.start.exitRegistered = registered;
  gMouseButtons = MouseButtonState{};
}

void ScreenFailAllocations(bool fail) { libraryState().failAllocations = fail; }
