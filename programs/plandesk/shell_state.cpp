/*
 * Creates the shell's one shared state on the first call.
 */
#include "plandesk/shell_state.h"

namespace plandesk {

ShellState& shell() {
  static ShellState state;
  return state;
}

}  // namespace plandesk
