// routebook: the saved-route editor. Lists the origin-destination pairs of "myroutes.sav",
// shows the routing of the highlighted pair, deletes it with DEL and sorts the file by
// destination with INS. Takes no arguments; the pilot runs it directly.
#include "common/plan/saved_routes.h"
#include "platform/base/pc_keys.h"
#include "platform/base/program_options.h"
#include "platform/display/terminfo/terminfo.h"
#include "routebook/book_commands.h"
#include "routebook/book_screen.h"
#include "screen/cursor.h"
#include "screen/keys.h"
#include "screen/screen_start.h"

using screen::HideCursor, screen::ShowCursor, screen::keyCodeOf, screen::GetKey, screen::ScreenInit,
    screen::RequireTerminal;

namespace routebook {
namespace {

namespace key = platform::key;

const platform::ProgramHelp kHelp{
    .name = "routebook",
    .synopsis = "routebook",
    .description =
        "The saved-route editor, run by the pilot in the directory of myroutes.sav: Up/Down\n"
        "move through the origin-destination pairs (the routing shows below), DEL deletes\n"
        "the highlighted pair, INS sorts the file by destination, ESC or End leaves. Every\n"
        "change replaces the file whole, under the lock the planner's F9 takes too.",
    .files =
        "myroutes.sav        the saved routes, changed in place\n"
        "myroutes.sav.lock   held while a change is made",
    .exitStatus =
        "0    left, or there is no myroutes.sav\n"
        "255  no usable terminal, or an unknown option",
};

int editRoutes(RouteBook& book) {
  for (;;) {
    const int code = GetKey();
    clearMessageRow();
    if (code == keyCodeOf(key::kEsc) || code == keyCodeOf(key::kEnd)) break;
    if (code == keyCodeOf(key::kUp))
      moveUp(book);
    else if (code == keyCodeOf(key::kDown))
      moveDown(book);
    else if (code == keyCodeOf(key::kDel))
      deleteHighlighted(book);
    else if (code == keyCodeOf(key::kIns) && !sortByDestination(book))
      return 0;
  }
  closeBookWindows(book);
  ShowCursor();
  return 0;
}

int editorMain() {
  RequireTerminal("routebook");
  ScreenInit();
  HideCursor();
  RouteBook book;
  common::OpenFailure failure;
  if (!common::readSavedRouteFile(book.file, failure)) {
    showNoRouteFile();
    return 0;
  }
  drawBookScreen(book);
  return editRoutes(book);
}

}  // namespace
}  // namespace routebook

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, routebook::kHelp);
  platform::useTerminfo(platform::ScreenMode::alternate);
  return routebook::editorMain();
}
