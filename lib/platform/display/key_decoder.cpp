#include "platform/display/key_decoder.h"

#include <algorithm>

#include "platform/base/cp437.h"
#include "platform/base/pc_keys.h"

namespace platform {

namespace {

constexpr char kEscByte = 0x1b;
constexpr size_t kMaxSequence = 48;  // longer runs without a final byte are noise

using key::charWithMods;
using key::kAltMod;
using key::kCtrlMod;
using key::kMetaMod;
using key::kShiftMod;
using key::withMods;

// Words of the final byte of a CSI or SS3 sequence that names a key by letter.
uint16_t letterKey(char final) {
  switch (final) {
    case 'A':
      return key::kUp;
    case 'B':
      return key::kDown;
    case 'C':
      return key::kRight;
    case 'D':
      return key::kLeft;
    case 'H':
      return key::kHome;
    case 'F':
      return key::kEnd;
    case 'E':
    case 'G':
      return key::kCentre;
    case 'P':
      return key::f(1);
    case 'Q':
      return key::f(2);
    case 'R':
      return key::f(3);
    case 'S':
      return key::f(4);
    default:
      return 0;
  }
}

// SS3 keys of the keypad in application mode.
uint16_t keypadKey(char final) {
  switch (final) {
    case 'M':
      return key::kEnter;
    case 'j':
      return 0x372A;
    case 'k':
      return 0x4E2B;
    case 'm':
      return 0x4A2D;
    case 'n':
      return 0x532E;
    case 'o':
      return 0x352F;
    case 'X':
      return 0x0D3D;
    case 'p':
      return 0x5230;
    case 'q':
      return 0x4F31;
    case 'r':
      return 0x5032;
    case 's':
      return 0x5133;
    case 't':
      return 0x4B34;
    case 'u':
      return 0x4C35;
    case 'v':
      return 0x4D36;
    case 'w':
      return 0x4737;
    case 'x':
      return 0x4838;
    case 'y':
      return 0x4939;
    default:
      return 0;
  }
}

uint16_t tildeKey(int n) {
  switch (n) {
    case 1:
    case 7:
      return key::kHome;
    case 2:
      return key::kIns;
    case 3:
      return key::kDel;
    case 4:
    case 8:
      return key::kEnd;
    case 5:
      return key::kPgUp;
    case 6:
      return key::kPgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return key::f(n - 10);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return key::f(n - 11);
    case 23:
      return key::kF11;
    case 24:
      return key::kF12;
    default:
      return 0;
  }
}

unsigned modsOf(int param) { return param > 1 ? unsigned(param - 1) : 0; }

int8_t driverButton(int low2) {
  switch (low2) {
    case 0:
      return 0;  // left
    case 1:
      return 2;  // middle
    case 2:
      return 1;  // right
    default:
      return -1;
  }
}

InputEvent keyEvent(uint16_t word) {
  InputEvent e{};
  e.kind = InputEvent::Key;
  e.word = word;
  return e;
}

InputEvent mouseEvent(MouseReport::Action action, int8_t button, int row, int col) {
  InputEvent e{};
  e.kind = InputEvent::Mouse;
  e.mouse.action = action;
  e.mouse.button = button;
  e.mouse.row = int16_t(std::clamp(row, 0, 9999));
  e.mouse.col = int16_t(std::clamp(col, 0, 9999));
  return e;
}

// A mouse report with xterm's button byte; wheel reports give no event (word 0 key).
InputEvent mouseFromButtonByte(int b, bool release, int row, int col) {
  if (b & 64) return keyEvent(0);
  if (b & 32) return mouseEvent(MouseReport::Move, driverButton(b & 3), row, col);
  if (release) return mouseEvent(MouseReport::Release, driverButton(b & 3), row, col);
  if ((b & 3) == 3) return mouseEvent(MouseReport::Release, -1, row, col);
  return mouseEvent(MouseReport::Press, driverButton(b & 3), row, col);
}

}  // namespace

KeyDecoder::KeyDecoder(std::vector<std::pair<std::string, uint16_t>> keys, bool utf8)
    : keys_(std::move(keys)), utf8_(utf8) {
  keys_.erase(
      std::remove_if(keys_.begin(), keys_.end(), [](const auto& k) { return k.first.empty(); }),
      keys_.end());
}

void KeyDecoder::feed(std::string_view bytes) {
  buf_.append(bytes);
  flushing_ = false;
}

KeyDecoder::Match KeyDecoder::matchTable(size_t& length, uint16_t& word) const {
  size_t best = 0;
  bool partial = false;
  for (const auto& [s, w] : keys_) {
    if (buf_.size() >= s.size()) {
      if (buf_.compare(0, s.size(), s) == 0 && s.size() > best) {
        best = s.size();
        word = w;
      }
    } else if (s.compare(0, buf_.size(), buf_) == 0) {
      partial = true;
    }
  }
  if (best > 0) {
    length = best;
    return Match::Complete;
  }
  return partial ? Match::Partial : Match::None;
}

KeyDecoder::Match KeyDecoder::decodeUtf8(size_t& length, uint16_t& word) const {
  auto lead = uint8_t(buf_[0]);
  size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (need == 0 || lead > 0xF4) return Match::None;
  if (buf_.size() < need) {
    for (size_t i = 1; i < buf_.size(); ++i)
      if ((uint8_t(buf_[i]) & 0xC0) != 0x80) return Match::None;
    return Match::Partial;
  }
  size_t pos = 0;
  char32_t u = 0;
  if (!platform::decodeUtf8(std::string_view(buf_).substr(0, need), pos, u)) return Match::None;
  length = pos;
  uint8_t ch = 0;
  word = unicodeToCp437(u, ch) ? key::word(0, ch) : 0;  // no PC key types it: dropped
  if (ch > 0 && ch < 0x80) word = key::ofChar(ch);
  return Match::Complete;
}

// buf_[0] is ESC.
KeyDecoder::Match KeyDecoder::decodeEscape(size_t& length, InputEvent& event) const {
  const size_t n = buf_.size();
  auto at = [&](size_t i) { return uint8_t(buf_[i]); };
  if (n == 1) {
    if (!flushing_) return Match::Partial;
    length = 1;
    event = keyEvent(key::kEsc);
    return Match::Complete;
  }
  // Esc, then what a key sends: Alt with that key (Alt-Up as ESC ESC [ A).
  size_t start = 1;
  unsigned extraMods = 0;
  if (at(1) == 0x1b) {
    if (n == 2 && !flushing_) return Match::Partial;
    if (n == 2 || (at(2) != '[' && at(2) != 'O')) {  // two Escs
      length = 1;
      event = keyEvent(key::kEsc);
      return Match::Complete;
    }
    start = 2;
    extraMods = kAltMod;
  }
  const uint8_t intro = at(start);
  if (intro == '[') return decodeCsi(start, extraMods, length, event);
  if (intro == 'O') return decodeSs3(start, extraMods, length, event);
  // Esc followed by a character: Alt with it.
  if (intro < 0x80) {
    length = 2;
    event = keyEvent(charWithMods(intro, kAltMod));
    return Match::Complete;
  }
  length = 1;
  event = keyEvent(key::kEsc);
  return Match::Complete;
}

KeyDecoder::Match KeyDecoder::incomplete(size_t start, size_t& length, InputEvent& event) const {
  if (!flushing_) return Match::Partial;
  // The time-out passed inside a sequence: Alt with the character after Esc.
  length = start == 1 ? 2 : 1;
  event = keyEvent(start == 1 ? charWithMods(uint8_t(buf_[1]), kAltMod) : key::kEsc);
  return Match::Complete;
}

// ESC [ ...: the Linux console's F1-F5, X10 and SGR mouse reports, and the CSI keys with
// their parameters and modifiers.
KeyDecoder::Match KeyDecoder::decodeCsi(size_t start, unsigned extraMods, size_t& length,
                                        InputEvent& event) const {
  const size_t n = buf_.size();
  auto at = [&](size_t i) { return uint8_t(buf_[i]); };
  size_t i = start + 1;
  if (i >= n) return incomplete(start, length, event);
  if (at(i) == '[') {  // Linux console F1-F5
    if (i + 1 >= n) return incomplete(start, length, event);
    uint8_t c = at(i + 1);
    length = i + 2;
    event = keyEvent(c >= 'A' && c <= 'E' ? withMods(key::f(c - 'A' + 1), extraMods) : 0);
    return Match::Complete;
  }
  if (at(i) == 'M') {  // X10 mouse: three bytes follow
    if (n < i + 4) return incomplete(start, length, event);
    int b = at(i + 1) - 32, x = at(i + 2) - 32, y = at(i + 3) - 32;
    length = i + 4;
    event = mouseFromButtonByte(b, false, y - 1, x - 1);
    return Match::Complete;
  }
  char priv = 0;
  if (at(i) == '<' || at(i) == '?' || at(i) == '>' || at(i) == '=') priv = char(at(i++));
  int params[4] = {0, 0, 0, 0};
  int count = 0;
  bool any = false;
  for (; i < n; ++i) {
    uint8_t c = at(i);
    if (c >= '0' && c <= '9') {
      if (count < 4) params[count] = std::min(params[count] * 10 + (c - '0'), 99999);
      any = true;
    } else if (c == ';' || c == ':') {
      ++count;
      any = true;
    } else {
      break;
    }
    if (i - start > kMaxSequence) break;
  }
  if (any) ++count;
  if (i >= n) return incomplete(start, length, event);
  uint8_t final = at(i);
  if (final < 0x40 || final > 0x7e) {  // not a sequence after all
    length = 1;
    event = keyEvent(key::kEsc);
    return Match::Complete;
  }
  length = i + 1;
  if (priv == '<') {
    if (final == 'M' || final == 'm')
      event = mouseFromButtonByte(params[0], final == 'm', params[2] - 1, params[1] - 1);
    else
      event = keyEvent(0);
  } else if (priv != 0) {  // a reply to a query, not a key
    event = keyEvent(0);
  } else {
    event = keyEvent(csiKey(char(final), params, count, extraMods));
  }
  return Match::Complete;
}

// The word of a CSI key from its final byte and parameters.
uint16_t KeyDecoder::csiKey(char final, const int (&params)[4], int count, unsigned extraMods) {
  unsigned mods = extraMods | modsOf(count >= 2 ? params[1] : 0);
  if (final == '~') {
    if (params[0] == 27 && count >= 3)  // xterm modifyOtherKeys: 27;mods;code~
      return charWithMods(uint32_t(params[2]), modsOf(params[1]) | extraMods);
    return withMods(tildeKey(params[0]), mods);
  }
  if (final == 'u') return charWithMods(uint32_t(params[0]), mods);  // CSI code;mods u
  if (final == 'Z') return key::kShiftTab;
  return withMods(letterKey(final), mods);
}

// ESC O ...: the application-mode cursor and keypad keys, with an optional modifier.
KeyDecoder::Match KeyDecoder::decodeSs3(size_t start, unsigned extraMods, size_t& length,
                                        InputEvent& event) const {
  const size_t n = buf_.size();
  auto at = [&](size_t i) { return uint8_t(buf_[i]); };
  size_t i = start + 1;
  int mod = 0;
  while (i < n && at(i) >= '0' && at(i) <= '9' && i - start < 4) mod = mod * 10 + (at(i++) - '0');
  if (i >= n) return incomplete(start, length, event);
  char final = char(at(i));
  length = i + 1;
  uint16_t word = letterKey(final);
  if (word == 0) word = keypadKey(final);
  event = keyEvent(withMods(word, extraMods | modsOf(mod)));
  return Match::Complete;
}

bool KeyDecoder::next(InputEvent& event) {
  while (!buf_.empty()) {
    size_t length = 0;
    uint16_t word = 0;
    Match m = matchTable(length, word);
    bool have = false;
    if (m == Match::Complete) {
      event = keyEvent(word);
      have = true;
    } else if (buf_[0] == kEscByte) {
      size_t glen = 0;
      InputEvent g{};
      Match gm = decodeEscape(glen, g);
      if (gm == Match::Partial || (m == Match::Partial && !flushing_)) return false;
      length = glen;
      event = g;
      have = true;
    } else if (m == Match::Partial && !flushing_) {
      return false;
    } else if (uint8_t(buf_[0]) >= 0x80) {
      Match um = utf8_ ? decodeUtf8(length, word) : Match::None;
      if (um == Match::Partial && !flushing_) return false;
      if (um != Match::Complete) {  // Meta: bit 7 set on an ASCII key
        length = 1;
        word = charWithMods(uint8_t(buf_[0]) & 0x7f, kMetaMod);
      }
      event = keyEvent(word);
      have = true;
    } else {
      length = 1;
      event = keyEvent(key::ofChar(uint8_t(buf_[0])));
      have = true;
    }
    buf_.erase(0, std::max<size_t>(length, 1));
    if (buf_.empty()) flushing_ = false;
    if (have && (event.kind == InputEvent::Mouse || event.word != 0)) return true;
  }
  return false;
}

}  // namespace platform
