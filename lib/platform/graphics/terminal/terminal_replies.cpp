#include "platform/graphics/terminal/terminal_replies.h"

#include <algorithm>
#include <vector>

namespace platform::graphics {

namespace {

constexpr char kEsc = '\x1b';
// Longer than any answer we ask for: past it the bytes are not an answer.
constexpr size_t kMaxAnswer = 128;
constexpr int kMaxNumber = 99999;

enum class Scan { Answer, Partial, NotAnswer };

struct Csi {
  char priv = 0;
  std::vector<int> params;
  char intermediate = 0;
  char final = 0;
  size_t length = 0;
};

// A control sequence at the start of bytes: ESC [ [?] digits and semicolons, a final byte.
Scan scanCsi(std::string_view bytes, Csi& csi) {
  if (bytes.size() < 2) return Scan::Partial;
  if (bytes[1] != '[') return Scan::NotAnswer;
  size_t i = 2;
  if (i < bytes.size() && bytes[i] == '?') csi.priv = bytes[i++];
  int value = 0;
  bool digits = false;
  for (; i < bytes.size() && i < kMaxAnswer; ++i) {
    char c = bytes[i];
    if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), kMaxNumber);
      digits = true;
    } else if (c == ';') {
      csi.params.push_back(value);
      value = 0;
      digits = false;
    } else if (c >= 0x20 && c <= 0x2f && csi.intermediate == 0) {
      csi.intermediate = c;
    } else {
      if (digits || !csi.params.empty()) csi.params.push_back(value);
      csi.final = c;
      csi.length = i + 1;
      return Scan::Answer;
    }
  }
  return i >= kMaxAnswer ? Scan::NotAnswer : Scan::Partial;
}

// Whether a complete sequence is one of the answers; fills replies when it is.
bool takeAnswer(const Csi& csi, TerminalReplies& replies) {
  if (csi.priv == '?' && csi.intermediate == '$' && csi.final == 'y' && csi.params.size() == 2) {
    // A mode's state: 0 unknown mode, 1 set, 2 reset, 3 always set, 4 always reset.
    if (csi.params[0] == 1016) replies.pixelMouse = csi.params[1] >= 1 && csi.params[1] <= 3;
    return true;
  }
  if (csi.intermediate != 0) return false;
  if (csi.priv == '?' && csi.final == 'c') {
    replies.attributesSeen = true;
    // The first parameter is the terminal's class; the attributes follow.
    replies.sixel = std::find(csi.params.begin() + std::min<size_t>(1, csi.params.size()),
                              csi.params.end(), 4) != csi.params.end();
    return true;
  }
  if (csi.priv == 0 && csi.final == 't' && csi.params.size() == 3) {
    const int h = csi.params[1], w = csi.params[2];
    if (csi.params[0] == 6) {
      replies.cellWidth = w;
      replies.cellHeight = h;
      return true;
    }
    if (csi.params[0] == 4) {
      replies.areaWidth = w;
      replies.areaHeight = h;
      return true;
    }
  }
  return false;
}

}  // namespace

void takeReplies(std::string& pending, TerminalReplies& replies, std::string& other) {
  size_t i = 0;
  while (i < pending.size()) {
    size_t esc = pending.find(kEsc, i);
    if (esc == std::string::npos) {
      other.append(pending, i);
      i = pending.size();
      break;
    }
    other.append(pending, i, esc - i);
    Csi csi;
    Scan scan = scanCsi(std::string_view(pending).substr(esc), csi);
    if (scan == Scan::Partial) {
      i = esc;
      break;
    }
    if (scan == Scan::Answer && takeAnswer(csi, replies)) {
      i = esc + csi.length;
    } else {
      // A key's sequence (or a lone Esc): the input's to decode.
      size_t length = scan == Scan::Answer ? csi.length : 1;
      other.append(pending, esc, length);
      i = esc + length;
    }
  }
  pending.erase(0, i);
}

}  // namespace platform::graphics
