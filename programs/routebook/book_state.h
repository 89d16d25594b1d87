#pragma once
// What routebook keeps for its run: the saved-route file as last read, the list's scroll
// position and highlight, and its two windows.
#include <cstddef>

#include "common/plan/saved_routes.h"
#include "screen/window.h"

namespace routebook {

struct RouteBook {
  common::SavedRouteFile file;  // reread from disk after every change
  std::size_t topIndex = 0;     // the record on the first list line
  int highlightRow = 5;         // screen row, 5 to 11
  screen::Window listWindow;
  screen::Window routingWindow;

  std::size_t recordCount() const { return file.count(); }
  std::size_t highlightIndex() const;
};

}  // namespace routebook
