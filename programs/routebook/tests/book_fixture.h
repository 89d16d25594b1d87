#pragma once
// Saved-route files for routebook's tests, and a routebook session on one of them.
#include <cstddef>
#include <string>
#include <vector>

#include "common/plan/saved_routes.h"
#include "tests/harness/program_session.h"

namespace book_fixture {

// The bytes of a file holding the routes in order.
std::string fileOf(const std::vector<common::SavedRoute>& routes);
// n routes "Onnn" to "Dnnn" with the routing "ROUTING n", from 1.
std::vector<common::SavedRoute> numbered(std::size_t n);

harness::SessionOptions optionsFor(const std::string& savedRoutes, bool withFile = true);
// The list line of a row as routebook writes it ("%-4.4s to %-4.4s").
std::string listLine(const harness::Session& s, int row);
std::string lineOf(const common::SavedRoute& route);
// Waits until the list's first line shows route (or the empty list's routing window).
bool listShows(harness::Session& s, const std::string& firstLine);

}  // namespace book_fixture
