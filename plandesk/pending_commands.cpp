#include "plandesk/pending_commands.h"

#include "plandesk/shell_output.h"

void saveRoute() { beep(); }
bool chooseSavedRoute() {
  beep();
  return false;
}
void loadRouting() { beep(); }
