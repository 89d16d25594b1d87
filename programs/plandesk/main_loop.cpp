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
#include "plandesk/notice_box.h"
#include "plandesk/plan_reversal.h"
#include "plandesk/plan_summary.h"
#include "plandesk/route_export_command.h"
#include "plandesk/route_verification.h"
#include "plandesk/saved_route_commands.h"
#include "plandesk/saved_route_list.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"
#include "platform/base/key_actions.h"
#include "platform/display/display.h"
#include "screen/keys.h"
#include "screen/mouse.h"

using screen::ReadKey, screen::KeyWaiting, screen::MouseShow, screen::MouseHide;

namespace plandesk {

namespace {

namespace key = platform::key;

using KeyAction = key::KeyAction<void (*)()>;

void summary() { planSummary(); }

void summaryThenAirportPage() {
  if (planSummary() != Summary::Faulted) airportDataPage();
}

// The summary's course is the reversed plan's, so the altitude is judged for the way back.
void reverseThenSummary() {
  const bool reversed = reversePlan();
  DirectFlight flight;
  if (planSummary(&flight) == Summary::Shown && reversed) adviseAltitude(flight);
}

// A fault already said is not said again by the command's own look-ups.
void summaryThenSaveRoute() {
  if (planSummary() != Summary::Faulted) saveRoute();
}

void chooseThenLoadRoute() {
  if (chooseSavedRoute()) {
    planSummary();
    loadRouting();
  }
}

// End has no command, yet it is a key of the form: no beep.
void nothing() {}

constexpr KeyAction kCommandKeys[] = {
    {scan::kHome, homeField},
    {scan::kLeft, moveLeft},
    {scan::kRight, moveRight},
    {scan::kEnd, nothing},
    {scan::kF1, showHelp},
    {scan::kF2, verifyAndEditRoute},
    {scan::kF3, summaryThenAirportPage},
    {scan::kF4, computeAndView},
    {scan::kF5, computeAndPrint},
    {scan::kF6, reverseThenSummary},
    {scan::kF7, writeDefaults},
    {scan::kF8, showChart},
    {scan::kF9, summaryThenSaveRoute},
    {scan::kF10, chooseThenLoadRoute},
    {scan::kAltS, searchAirports},
    {scan::kAltD, runBriefing},
    {scan::kAltZ, summary},
    {scan::kAltG, exportRoute},
    {scan::kAltX, confirmExit},
};

constexpr KeyAction kCharacterKeys[] = {
    {key::charOf(key::kBackspace), eraseLeft},
    {key::charOf(key::kTab), nextField},
    {key::charOf(key::kEnter), nextField},
};

}  // namespace

void runCommand(uint8_t scanCode) {
  if (const KeyAction* entry = key::findKey(kCommandKeys, scanCode))
    entry->action();
  else
    beep();
}

void dispatchKey(uint16_t word) {
  const uint8_t ch = key::charOf(word);
  if (ch == 0) {
    MouseHide();
    runCommand(key::scanOf(word));
    MouseShow();
  } else if (const KeyAction* entry = key::findKey(kCharacterKeys, ch)) {
    entry->action();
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
    takeDownRow25Message();
  } else if (leftButtonClicked()) {
    clicked = true;
    waitMouseReleased();
    takeDownRow25Message();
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
