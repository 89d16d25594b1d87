// routebook: the saved-route editor. Lists the origin-destination pairs of "myroutes.sav",
// shows the routing of the highlighted pair, deletes it with DEL and sorts the file by
// destination with INS. Takes no arguments; the pilot runs it directly.
#include "common/plan/saved_routes.h"
#include "platform/base/key_actions.h"
#include "platform/base/pc_keys.h"
#include "platform/base/program_options.h"
#include "platform/display/terminfo/terminfo.h"
#include "routebook/book_commands.h"
#include "routebook/book_screen.h"
#include "screen/cursor.h"
#include "screen/keys.h"
#include "screen/screen_start.h"

using screen::HideCursor, screen::ShowCursor, screen::ReadKey, screen::ScreenInit,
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

// What the editor does after a key: reads the next, closes, or stops where it is (the
// pilot has been told why).
enum class Next { Edit, Leave, Stop };

using BookKey = key::KeyAction<Next (*)(RouteBook&)>;

template <void (*F)(RouteBook&)>
Next edit(RouteBook& book) {
  F(book);
  return Next::Edit;
}

Next leave(RouteBook&) { return Next::Leave; }

Next sort(RouteBook& book) { return sortByDestination(book) ? Next::Edit : Next::Stop; }

constexpr BookKey kCharacterKeys[] = {
    {key::charOf(key::kEsc), leave},
};

constexpr BookKey kExtendedKeys[] = {
    {key::scan::kEnd, leave},
    {key::scan::kUp, edit<moveUp>},
    {key::scan::kDown, edit<moveDown>},
    {key::scan::kDel, edit<deleteHighlighted>},
    {key::scan::kIns, sort},
};

Next handleKey(uint16_t word, RouteBook& book) {
  const BookKey* entry = key::findKey(kCharacterKeys, kExtendedKeys, word);
  return entry != nullptr ? entry->action(book) : Next::Edit;
}

int editRoutes(RouteBook& book) {
  Next next = Next::Edit;
  while (next == Next::Edit) {
    const uint16_t word = ReadKey();
    clearMessageRow();
    next = handleKey(word, book);
  }
  if (next == Next::Leave) {
    closeBookWindows(book);
    ShowCursor();
  }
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
