#include "legtune/editor_state.h"

EditorState& editor() {
  static EditorState state;
  return state;
}
