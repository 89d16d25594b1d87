#pragma once
// The keys of a table's case as one list: characters typed and keys pressed, in order.
#include <string_view>
#include <variant>
#include <vector>

#include "tests/harness/program_session.h"

namespace harness {

// A click of the left button on a cell.
struct Click {
  int row, col;
};

using Stroke = std::variant<Key, std::string_view, Click>;

inline void strike(Session& s, const std::vector<Stroke>& strokes) {
  for (const Stroke& stroke : strokes) {
    if (const Key* key = std::get_if<Key>(&stroke)) {
      s.press(*key);
    } else if (const Click* click = std::get_if<Click>(&stroke)) {
      s.click(click->row, click->col);
      s.settle();  // taken before the keys after it, which a program may read first
    } else {
      s.type(std::get<std::string_view>(stroke));
    }
  }
}

}  // namespace harness
