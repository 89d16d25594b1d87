#pragma once
// How a message longer than its row is laid out: broken at blanks into lines laid from the
// message's end, so the last line, the one on the message's own row, always holds the end
// of the message (where a message names its fix) even when the rows above it are drawn
// over afterwards.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The message in lines of at most `width` characters, first line first. The last line takes
// the most words from the end that fit; each line before it the most words before those. A
// break falls at a blank outside double quotes where one serves ("set \"graphics = window\""
// stays on one line), else at any blank; a word longer than `width` is cut, keeping its end
// on the later line. Blanks at a break are dropped. At most `maxLines` lines: the first of
// them holds all that is left, cut to `width` from the front so that the end still shows.
// Text that fits is one line, as it stands.
std::vector<std::string> messageLines(std::string_view text, int width, int maxLines);

}  // namespace platform
