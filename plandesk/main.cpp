// plandesk: the planner shell. Shows the plan form, edits it in place and runs one command
// per function key, Alt key or menu button, starting the suite's other programs.
#include "plandesk/main_loop.h"
#include "plandesk/start_up.h"

int main() {
  startUp();
  mainLoop();
}
