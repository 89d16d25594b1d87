/*
 * The one editor state, built at the first call and shared by every caller.
 */
#include "legtune/editor_state.h"

namespace legtune {

EditorState& editor() {
  static EditorState state;
  return state;
}

}  // namespace legtune
