#pragma once
// F1: the keys and the wind rules in a window over the list, until a key.

namespace legtune {

void showHelp();

}  // namespace legtune
