#include "screen/library_state.h"

#include "screen/testing.h"

namespace screen {

LibraryState& libraryState() {
  static LibraryState state;
  return state;
}

void ScreenLibraryReset() {
  // The full-screen window is dropped with its cells, not closed: the test's display is
  // reset separately.
  LibraryState& s = libraryState();
  s.start.fullScreen.discard();
  const bool registered = s.start.exitRegistered;
  s = LibraryState{};
  s.start.exitRegistered = registered;
}

void ScreenFailAllocations(bool fail) { libraryState().failAllocations = fail; }

}  // namespace screen
