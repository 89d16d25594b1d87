#pragma once
// Turns the bytes a terminal sends into PC keyboard words and mouse reports.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct MouseReport {
  enum Action : uint8_t { Press, Release, Move };
  Action action;
  int8_t button;     // driver numbering: 0 left, 1 right, 2 middle; -1 for "whichever was down"
  int16_t row, col;  // 0-based cell
};

struct InputEvent {
  enum Kind : uint8_t { Key, Mouse };
  Kind kind;
  uint16_t word;      // Key
  MouseReport mouse;  // Mouse
};

class KeyDecoder {
 public:
  // keys: the terminfo strings of the terminal with their words (tried before the generic
  // VT/xterm forms). utf8: the terminal sends UTF-8; otherwise a byte with bit 7 is Meta.
  KeyDecoder(std::vector<std::pair<std::string, uint16_t>> keys, bool utf8);

  void feed(std::string_view bytes);
  // The next complete event; false when none is ready.
  bool next(InputEvent& event);
  // Bytes wait that may begin a longer sequence (a lone Esc, say) until more come or flush().
  bool hasPartial() const { return !buf_.empty(); }
  // The time-out passed: what waits is taken as typed (Esc alone, Alt+key, ...).
  void flush() { flushing_ = true; }

 private:
  enum class Match { Complete, Partial, None };
  Match matchTable(size_t& length, uint16_t& word) const;
  Match decodeEscape(size_t& length, InputEvent& event) const;
  Match incomplete(size_t start, size_t& length, InputEvent& event) const;
  Match decodeCsi(size_t start, unsigned extraMods, size_t& length, InputEvent& event) const;
  Match decodeSs3(size_t start, unsigned extraMods, size_t& length, InputEvent& event) const;
  static uint16_t csiKey(char final, const int (&params)[4], int count, unsigned extraMods);
  Match decodeUtf8(size_t& length, uint16_t& word) const;

  std::vector<std::pair<std::string, uint16_t>> keys_;
  bool utf8_;
  bool flushing_ = false;
  std::string buf_;
};

}  // namespace platform
