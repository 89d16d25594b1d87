#include "platform/display/presenter.h"

#include <cstdio>
#include <cstring>

#include "platform/base/cp437.h"
#include "platform/display/cp437_ascii.h"

namespace platform {

namespace {
// PC colour number to ANSI colour number (the PC has blue at 1, ANSI red).
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Unchanged cells between two changed ones that are cheaper rewritten than skipped.
constexpr int kJoinGap = 4;

const char* kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
// Pixel reporting (1016) is a graphics target's; whoever puts the terminal back ends it too.
const char* kMouseOff = "\x1b[?1016l\x1b[?1006l\x1b[?1002l\x1b[?1000l";
}  // namespace

Presenter::Presenter(const TermCaps& caps, bool utf8) : caps_(caps), utf8_(utf8) {}

std::string Presenter::tooSmallNotice(int rows, int cols) {
  char text[160];
  std::snprintf(text, sizeof text,
                "This program needs a terminal of at least %d x %d;\r\n"
                "this one is %d x %d. Please make it larger.",
                kCols, kRows, cols, rows);
  return text;
}

std::string Presenter::setupSequence() const {
  std::string s = caps_.smkx;
  if (caps_.mouse) s += kMouseOn;
  return s;
}

std::string Presenter::restoreSequence() const {
  std::string s;
  if (caps_.mouse) s += kMouseOff;
  s += caps_.rmkx;
  s += caps_.sgr0;
  s += caps_.cnorm;
  return s;
}

void Presenter::putGlyph(uint8_t ch, std::string& out) const {
  if (ch == 0) {
    out += ' ';
  } else if (ch >= 0x20 && ch < 0x7f) {
    out += char(ch);
  } else if (utf8_) {
    appendUtf8(out, ch);
  } else {
    out += cp437ToAscii(ch);
  }
}

Presenter::Look Presenter::lookOf(uint8_t attr) const {
  const int fg = attr & 15, bg = (attr >> 4) & 7;
  Look look;
  look.blink = (attr & 0x80) && !caps_.blink.empty();
  if (caps_.colors >= 16) {
    look.fg = kAnsiOfPc[fg & 7] + (fg & 8 ? 8 : 0);
    look.bg = kAnsiOfPc[bg];
  } else if (caps_.colors >= 8) {
    // Eight colours: the bright half comes from bold.
    look.fg = kAnsiOfPc[fg & 7];
    look.bg = kAnsiOfPc[bg];
    look.bold = (fg & 8) && !caps_.bold.empty();
  } else {
    // No colours: bright is bold, a coloured background reverse video.
    look.bold = (fg & 8) && !caps_.bold.empty();
    look.reverse = bg != 0 && !caps_.reverse.empty();
  }
  return look;
}

void Presenter::setAttr(DisplayMemory& m, uint8_t attr, std::string& out) const {
  if (m.shownAttr == attr) return;
  const Look want = lookOf(attr);
  Look have = m.shownAttr == kUnknownAttr ? Look{} : lookOf(uint8_t(m.shownAttr));
  // Only sgr0 turns bold, blink and reverse off; it leaves the colours unknown.
  if (m.shownAttr == kUnknownAttr || (have.bold && !want.bold) || (have.blink && !want.blink) ||
      (have.reverse && !want.reverse)) {
    out += caps_.sgr0;
    have = Look{};
  }
  if (want.bold && !have.bold) out += caps_.bold;
  if (want.blink && !have.blink) out += caps_.blink;
  if (want.reverse && !have.reverse) out += caps_.reverse;
  if (want.fg >= 0 && want.fg != have.fg) out += caps_.setaf[want.fg];
  if (want.bg >= 0 && want.bg != have.bg) out += caps_.setab[want.bg];
  m.shownAttr = attr;
}

void Presenter::moveTo(DisplayMemory& m, int row, int col, std::string& out) const {
  if (m.termRow == row && m.termCol == col) return;
  out += caps_.cup(row, col);
  m.termRow = int16_t(row);
  m.termCol = int16_t(col);
}

bool Presenter::fitTerminal(DisplayMemory& m, int rows, int cols, std::string& out) const {
  if (rows < kRows || cols < kCols) {
    if (!m.tooSmallShown || m.termRows != rows || m.termCols != cols) {
      out += caps_.sgr0;
      out += caps_.clear;
      out += tooSmallNotice(rows, cols);
      invalidateShadow(m);
      m.tooSmallShown = 1;
    }
    m.termRows = int16_t(rows);
    m.termCols = int16_t(cols);
    return false;
  }
  if (m.tooSmallShown || m.termRows != rows || m.termCols != cols) invalidateShadow(m);
  m.tooSmallShown = 0;
  m.termRows = int16_t(rows);
  m.termCols = int16_t(cols);
  return true;
}

void Presenter::writeRow(DisplayMemory& m, int r, bool full, std::string& out) const {
  const Cell* want = m.cells + r * kCols;
  const Cell* shown = m.shadow + r * kCols;
  if (!full && std::memcmp(want, shown, sizeof(Cell) * kCols) == 0) return;
  auto differs = [&](int c) {
    return full || want[c].ch != shown[c].ch || want[c].attr != shown[c].attr;
  };
  int c = 0;
  while (c < kCols) {
    if (!differs(c)) {
      ++c;
      continue;
    }
    // A run of changed cells, with short unchanged gaps taken along.
    int end = c + 1;
    for (int gap = 0; end < kCols; ++end) {
      if (differs(end)) {
        gap = 0;
      } else if (++gap > kJoinGap) {
        end -= gap - 1;
        break;
      }
    }
    while (end > c + 1 && !differs(end - 1)) --end;
    writeCells(m, r, c, end, out);
    c = end;
  }
}

void Presenter::writeCells(DisplayMemory& m, int r, int from, int to, std::string& out) const {
  const Cell* want = m.cells + r * kCols;
  Cell* shown = m.shadow + r * kCols;
  // Writing the last cell of a terminal that wraps at once would scroll it.
  const bool lastCellScrolls = caps_.autoMargins && !caps_.eatNewlineGlitch;
  for (int i = from; i < to; ++i) {
    bool last = r == kRows - 1 && i == kCols - 1;
    if (last && lastCellScrolls) {
      if (caps_.rmam.empty()) {
        shown[i] = want[i];  // cannot be shown safely; keep the terminal still
        continue;
      }
      out += caps_.rmam;
    }
    moveTo(m, r, i, out);
    setAttr(m, want[i].attr, out);
    putGlyph(want[i].ch, out);
    shown[i] = want[i];
    if (i == kCols - 1) {
      m.termRow = m.termCol = -1;  // at the margin the next position depends on the terminal
    } else {
      ++m.termCol;
    }
    if (last && lastCellScrolls) out += caps_.smam;
  }
}

void Presenter::placeCursor(DisplayMemory& m, std::string& out) const {
  const bool onScreen =
      m.cursorRow >= 0 && m.cursorRow < kRows && m.cursorCol >= 0 && m.cursorCol < kCols;
  // As on the VGA: start line bit 5, or a start line below the end line, hides the cursor.
  const bool visible =
      onScreen && !(m.shapeStart & 0x20) && (m.shapeStart & 0x1f) <= (m.shapeEnd & 0x1f);
  if (visible) {
    moveTo(m, m.cursorRow, m.cursorCol, out);
    if (m.shownCursorVisible != 1) {
      out += caps_.cnorm;
      m.shownCursorVisible = 1;
    }
  } else if (caps_.civis.empty()) {
    // A terminal that cannot hide its cursor gets it out of the way.
    moveTo(m, kRows - 1, kCols - 1, out);
    m.shownCursorVisible = 0;
  } else if (m.shownCursorVisible != 0) {
    out += caps_.civis;
    m.shownCursorVisible = 0;
  }
}

void Presenter::update(DisplayMemory& m, int rows, int cols, std::string& out) const {
  if (!caps_.canPosition) return;
  if (!fitTerminal(m, rows, cols, out)) return;
  if (!m.shadowValid) {
    out += caps_.sgr0;
    out += caps_.clear;
    m.shownAttr = kUnknownAttr;
    m.termRow = m.termCol = -1;
  }
  const bool full = !m.shadowValid;
  for (int r = 0; r < kRows; ++r) writeRow(m, r, full, out);
  m.shadowValid = 1;
  placeCursor(m, out);
}

}  // namespace platform
