#include "briefer/tests/briefer_session.h"

#include <filesystem>

namespace briefer_e2e {

harness::SessionOptions brieferOptions(bool withImage) {
  harness::SessionOptions options{.program = "briefer"};
  if (withImage) options.copyFiles = {std::filesystem::path(NAVSUITE_SCREENS_DIR) / "brieferb.scd"};
  return options;
}

bool menuShown(harness::Session& s) {
  return s.waitUntil([&] {
    return s.displayAt(kMenuTop + 4, kMenuTextCol, 4) == "Exit" && s.attr(kMenuTop + 1, 30) == 142;
  });
}

std::string numberedLog(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "LINE " + std::to_string(i) + "\r\n";
  return text;
}

std::string trimmedAt(const harness::Session& s, int row, int col, int count) {
  std::string text = s.displayAt(row, col, count);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace briefer_e2e
