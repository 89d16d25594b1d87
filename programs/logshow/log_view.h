#pragma once
// The viewer's screen: 23 lines of the log on rows 1-23, where the page stands on row 24,
// the keys on row 25.
#include <cstdint>

#include "logshow/log_text.h"

namespace logshow {

constexpr int kLogPageRows = 23;

// The first line shown when the page is as far down as it goes.
int lastTopLine(int lineCount);

struct ViewerStep {
  int top;     // the first line shown after the key
  bool leave;  // Esc, q or Q
  bool known;  // a key of the viewer (else it beeps)
};
// Up, Down, PgUp, PgDn, Home, End move the page, never past either end; Esc, q and Q leave.
ViewerStep viewerKey(uint16_t keyWord, int top, int lineCount);

// Draws the page whose first line is top (0-based).
void drawLogPage(const LogText& log, int top);

// Shows the log from its first line until Esc, q or Q.
void viewLog(const LogText& log);

// Says in a box that the named log cannot be opened and waits for a key; then the cells
// under the box and the cursor are as they were.
void showMissingLog(const char* name);

}  // namespace logshow
