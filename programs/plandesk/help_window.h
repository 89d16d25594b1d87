#pragma once
// F1: the window of the command keys and the data cycle, until any key or click.

namespace plandesk {

void showHelp();

}  // namespace plandesk
