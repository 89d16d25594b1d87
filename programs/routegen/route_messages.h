#pragma once
// Where routegen's messages go: into the verification box the shell drew (row 14, centred)
// and onto row 25 when it runs on the shell's display; one line each on standard error when
// it runs from a Unix shell.
#include <string_view>

namespace routegen {

void showInBox(std::string_view message);    // row 14, centred on column 40
void showOnRow25(std::string_view message);  // row 25, column 1

}  // namespace routegen
