/*
 * Parses .jhf text into glyphs in one forward pass. RecordReader hides line ends from the number
 * and coordinate readers, so a record may break between any two characters, while it still counts
 * lines for error messages. The first damaged record stops the parse, leaving the earlier glyphs
 * in the result beside the error.
 */
#include "platform/graphics/hershey_font.h"

#include <string>

namespace platform::graphics {

namespace {

// The record's characters with the line ends between its continuation lines left out.
class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : text_(text) {}
  bool atEnd() {
    skipLineEnds();
    return pos_ >= text_.size();
  }
  bool take(char& c) {
    skipLineEnds();
    if (pos_ >= text_.size()) return false;
    c = text_[pos_++];
    return true;
  }
  int line() const { return line_; }

 private:
  void skipLineEnds() {
    for (; pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r'); ++pos_)
      line_ += text_[pos_] == '\n';
  }
  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

// Blanks may only lead: in three columns " 12" gives 12, while "1 2" and an all-blank field fail.
bool readNumber(RecordReader& in, int width, int& value) {
  value = 0;
  bool digits = false;
  for (int i = 0; i < width; ++i) {
    char c;
    if (!in.take(c)) return false;
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      digits = true;
    } else if (c != ' ' || digits) {
      return false;
    }
  }
  return digits;
}

bool readCoordinate(RecordReader& in, int& value) {
  char c;
  if (!in.take(c) || c < ' ' || c > '~') return false;
  value = c - 'R';
  return true;
}

}  // namespace

HersheyFont parseJhf(std::string_view text) {
  HersheyFont font;
  RecordReader in(text);
  while (!in.atEnd()) {
    // Read after atEnd has skipped the line ends, so it names the line where this record starts.
    const int line = in.line();
    int number = 0, count = 0;
    Glyph glyph;
    bool good = readNumber(in, 5, number) && readNumber(in, 3, count) && count >= 1 &&
                readCoordinate(in, glyph.left) && readCoordinate(in, glyph.right);
    std::vector<GlyphPoint> stroke;
    // Starts at 1 because the count includes the bounds pair: a count of 3 leaves two pairs.
    for (int i = 1; good && i < count; ++i) {
      int x = 0, y = 0;
      good = readCoordinate(in, x) && readCoordinate(in, y);
      if (!good) break;
      if (x == ' ' - 'R' && y == 0) {
        // Empty strokes are never stored, and drawText relies on that when it takes
        // stroke.front().
        if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
        stroke.clear();
      } else {
        stroke.push_back({int8_t(x), int8_t(y)});
      }
    }
    if (!good) {
      font.error = "glyph at line " + std::to_string(line) + " is damaged";
      return font;
    }
    if (!stroke.empty()) glyph.strokes.push_back(std::move(stroke));
    font.glyphs.push_back(std::move(glyph));
  }
  return font;
}

}  // namespace platform::graphics
