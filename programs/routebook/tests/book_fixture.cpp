/*
 * Builds saved-route files and session options for the tests, and reads list lines back from the
 * screen. lineOf gives the text expected for a route and listLine the text displayed, so tests
 * compare the two.
 */
#include "routebook/tests/book_fixture.h"

#include "common/text/strfmt.h"

namespace book_fixture {

std::string fileOf(const std::vector<common::SavedRoute>& routes) {
  common::SavedRouteFile file;
  for (const common::SavedRoute& route : routes) common::appendSavedRoute(file, route);
  return common::serializeSavedRoutes(file);
}

// Numbers are padded to three digits, so up to 999 the names fit the list's four-character
// columns.
std::vector<common::SavedRoute> numbered(std::size_t n) {
  std::vector<common::SavedRoute> routes;
  for (std::size_t i = 1; i <= n; ++i)
    routes.push_back({common::strfmt("O%03zu", i), common::strfmt("D%03zu", i),
                      common::strfmt("ROUTING %zu", i)});
  return routes;
}

harness::SessionOptions optionsFor(const std::string& savedRoutes, bool withFile) {
  harness::SessionOptions options{.program = "routebook"};
  if (withFile) options.files = {{common::kSavedRouteFile, savedRoutes}};
  return options;
}

std::string listLine(const harness::Session& s, int row) { return s.displayAt(row, 32, 12); }

std::string lineOf(const common::SavedRoute& route) {
  return common::strfmt("%-4.4s to %-4.4s", route.origin.c_str(), route.destination.c_str());
}

// drawBookScreen writes the key lines last, so "ESC" on row 17 means the whole screen has been
// drawn.
bool listShows(harness::Session& s, const std::string& firstLine) {
  return s.waitUntil(
      [&] { return listLine(s, 5) == firstLine && s.displayAt(17, 24, 3) == "ESC"; });
}

}  // namespace book_fixture
