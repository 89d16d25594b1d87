#include "plandesk/main_loop.h"

#include "plandesk/airport_page.h"
#include "plandesk/child_commands.h"
#include "plandesk/defaults_file.h"
#include "plandesk/exit_confirm.h"
#include "plandesk/field_editing.h"
#include "plandesk/flight_plan_commands.h"
#include "plandesk/form_layout.h"
#include "plandesk/help_window.h"
#include "plandesk/mouse_click.h"
#include "plandesk/mouse_poll.h"
#include "plandesk/plan_reversal.h"
#include "plandesk/plan_summary.h"
#include "plandesk/route_verification.h"
#include "plandesk/saved_route_commands.h"
#include "plandesk/saved_route_list.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"
#include "platform/display/display.h"
#include "screen/keys.h"
#include "screen/mouse.h"

using screen::ReadKey, screen::KeyWaiting, screen::MouseShow, screen::MouseHide;

namespace plandesk {

void runCommand(uint8_t scanCode) {
  switch (scanCode) {
    case scan::kHome:
      homeField();
      break;
    case scan::kLeft:
      moveLeft();
      break;
    case scan::kRight:
      moveRight();
      break;
    case scan::kEnd:
      break;
    case scan::kF1:
      showHelp();
      break;
    case scan::kF2:
      verifyAndEditRoute();
      break;
    case scan::kF3:
      // The page's files failing never end the planner: the typed plan lives on the screen.
      if (planSummary(DatabaseFault::Said) != Summary::Faulted) airportDataPage();
      break;
    case scan::kF4:
      computeAndView();
      break;
    case scan::kF5:
      computeAndPrint();
      break;
    case scan::kF6:
      reversePlan();
      planSummary();
      break;
    case scan::kF7:
      writeDefaults();
      break;
    case scan::kF8:
      showChart();
      break;
    case scan::kF9:
      planSummary();
      saveRoute();
      break;
    case scan::kF10:
      if (chooseSavedRoute()) {
        planSummary();
        loadRouting();
      }
      break;
    case scan::kAltS:
      searchAirports();
      break;
    case scan::kAltD:
      runBriefing();
      break;
    case scan::kAltZ:
      planSummary();
      break;
    case scan::kAltX:
      confirmExit();
      break;
    default:
      beep();
      break;
  }
}

void dispatchKey(uint16_t word) {
  const auto ch = static_cast<uint8_t>(word & 0xFF);
  const auto scanCode = static_cast<uint8_t>(word >> 8);
  if (ch == 0) {
    MouseHide();
    runCommand(scanCode);
    MouseShow();
  } else if (ch == 8) {
    eraseLeft();
  } else if (ch == 9 || ch == 13) {
    nextField();
  } else if (ch < 32) {
    beep();
  } else {
    typeCharacter(ch);
  }
}

bool mainLoopPass() {
  bool haveKey = false;
  bool clicked = false;
  uint16_t word = 0;
  // Keys already typed go first; a click waits in the driver's press count until the
  // keyboard is empty, so neither is lost or taken out of turn.
  if (KeyWaiting()) {
    word = ReadKey();
    haveKey = true;
  } else if (leftButtonClicked()) {
    clicked = true;
    waitMouseReleased();
    word = handleClick();
    haveKey = word != 0;
  }
  if (haveKey) dispatchKey(word);
  unlightButton();
  return haveKey || clicked;
}

void mainLoop() {
  for (;;)
    if (!mainLoopPass()) idleWait();
}

}  // namespace plandesk
