#include "tools/scd/image_source.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include "platform/base/cp437.h"

using screen::kImageRows, screen::ScreenImage;

namespace {

constexpr int kCols = 80;
constexpr char32_t kNulGlyph = 0x2400;  // SYMBOL FOR NULL stands for character 0

constexpr std::array<const char*, 16> kColourNames = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light-grey",    "dark-grey", "light-blue", "light-green", "light-cyan",
    "light-red", "light-magenta", "yellow",    "white"};

// Keys the formatter hands out, most frequent attribute first: '.', letters, digits, the
// remaining ASCII punctuation, then Latin letters, enough for all 256 attributes.
std::vector<char32_t> formatterKeys() {
  std::vector<char32_t> keys = {U'.'};
  for (char32_t c = U'A'; c <= U'Z'; ++c) keys.push_back(c);
  for (char32_t c = U'a'; c <= U'z'; ++c) keys.push_back(c);
  for (char32_t c = U'0'; c <= U'9'; ++c) keys.push_back(c);
  for (char c : std::string_view("+*-~:;!?$%&@^_/\\<>()[]{}'\"`,|")) keys.push_back(char32_t(c));
  for (char32_t c = 0xC0; keys.size() < 256; ++c) {
    if (c != 0xD7 && c != 0xF7) keys.push_back(c);  // skip the multiplication and division signs
  }
  return keys;
}

bool usableKey(char32_t k) {
  return k > U' ' && k != 0x7F && k != U'#' && k != U'=' && !(k >= 0x80 && k < 0xA0);
}

std::string describe(char32_t u) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", unsigned(u));
  std::string s = hex;
  if (u >= 0x20 && u != 0x7F) {
    s += " '";
    platform::appendCodePointUtf8(s, u);
    s += "'";
  }
  return s;
}

std::string attributeName(uint8_t attr) {
  std::string s = kColourNames[attr & 15];
  s += " on ";
  s += kColourNames[(attr >> 4) & 7];
  if (attr & 0x80) s += " blink";
  return s;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = char(std::tolower(uint8_t(c)));
  return out;
}

std::optional<int> colourNumber(std::string_view word) {
  std::string w = lower(word);
  const std::size_t gray = w.find("gray");
  if (gray != std::string::npos) w.replace(gray, 4, "grey");
  for (std::size_t i = 0; i < kColourNames.size(); ++i) {
    if (w == kColourNames[i]) return int(i);
  }
  return std::nullopt;
}

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && std::isspace(uint8_t(s[i]))) ++i;
    const std::size_t start = i;
    while (i < s.size() && !std::isspace(uint8_t(s[i]))) ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

// "52", "0x34" or "red on cyan" with an optional "blink".
std::optional<uint8_t> parseAttribute(std::string_view value, std::string& why) {
  const std::vector<std::string_view> w = words(value);
  if (w.size() == 1) {
    std::string_view digits = w[0];
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
      digits.remove_prefix(2);
      base = 16;
    }
    unsigned n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n, base);
    if (ec == std::errc() && end == digits.data() + digits.size() && n <= 255) return uint8_t(n);
    why = "attribute must be 0-255, 0x00-0xFF or \"<colour> on <colour> [blink]\"";
    return std::nullopt;
  }
  if ((w.size() == 3 || w.size() == 4) && lower(w[1]) == "on" &&
      (w.size() == 3 || lower(w[3]) == "blink")) {
    const std::optional<int> fg = colourNumber(w[0]), bg = colourNumber(w[2]);
    if (!fg) {
      why = "unknown colour \"" + std::string(w[0]) + "\"";
      return std::nullopt;
    }
    if (!bg || *bg > 7) {
      why = "background must be one of the eight dark colours, not \"" + std::string(w[2]) + "\"";
      return std::nullopt;
    }
    return uint8_t(*bg * 16 + *fg + (w.size() == 4 ? 0x80 : 0));
  }
  why = "attribute must be 0-255, 0x00-0xFF or \"<colour> on <colour> [blink]\"";
  return std::nullopt;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && std::isspace(uint8_t(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(uint8_t(s.back()))) s.remove_suffix(1);
  return s;
}

struct Line {
  int number;
  std::string_view text;
};

std::vector<Line> splitLines(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<Line> lines;
  int number = 1;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back({number++, line});
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

bool isSkippable(std::string_view line) {
  const std::string_view t = trimmed(line);
  return t.empty() || t.front() == '#';
}

class Parser {
 public:
  Parser(std::string_view text, SourceError& error) : lines_(splitLines(text)), error_(error) {}

  bool parse(ScreenImage& image) {
    std::array<std::array<char32_t, kCols>, kImageRows> chars{}, keys{};
    if (!section("characters") || !block(chars) || !section("attributes") || !block(keys) ||
        !section("legend") || !legend()) {
      return false;
    }
    for (int row = 0; row < kImageRows; ++row) {
      for (int col = 0; col < kCols; ++col) {
        const std::size_t at = (std::size_t(row) * kCols + std::size_t(col)) * 2;
        const char32_t u = chars[row][col];
        uint8_t ch = 0;
        if (u != kNulGlyph && !platform::unicodeToCp437(u, ch)) {
          return fail(blockLine_[0][row], "column " + std::to_string(col + 1) + ": " + describe(u) +
                                              " is not a code page 437 character");
        }
        const auto found = legend_.find(keys[row][col]);
        if (found == legend_.end()) {
          return fail(blockLine_[1][row], "column " + std::to_string(col + 1) + ": key " +
                                              describe(keys[row][col]) + " is not in the legend");
        }
        image[at] = ch;
        image[at + 1] = found->second;
      }
    }
    return true;
  }

 private:
  bool fail(int line, std::string message) {
    error_.line = line;
    error_.message = std::move(message);
    return false;
  }

  bool section(std::string_view name) {
    while (next_ < lines_.size() && isSkippable(lines_[next_].text)) ++next_;
    if (next_ == lines_.size()) return fail(0, "missing \"" + std::string(name) + "\" section");
    const Line& line = lines_[next_];
    if (trimmed(line.text) != name) {
      return fail(line.number, "expected \"" + std::string(name) + "\", found \"" +
                                   std::string(trimmed(line.text).substr(0, 40)) + "\"");
    }
    ++next_;
    return true;
  }

  // 24 rows of "|" + 80 code points + "|"; blanks may follow the closing bar.
  bool block(std::array<std::array<char32_t, kCols>, kImageRows>& cells) {
    for (int row = 0; row < kImageRows; ++row) {
      if (next_ == lines_.size()) {
        return fail(0, "the file ends after row " + std::to_string(row) + " of 24");
      }
      const Line& line = lines_[next_++];
      blockLine_[blocks_][row] = line.number;
      const std::string_view text = line.text;
      if (text.empty() || text.front() != '|') {
        return fail(line.number, "row " + std::to_string(row + 1) + " must start with '|'");
      }
      std::size_t pos = 1;
      for (int col = 0; col < kCols; ++col) {
        char32_t u;
        if (pos >= text.size()) {
          return fail(line.number, "row has " + std::to_string(col) + " columns, not 80");
        }
        if (!platform::decodeUtf8(text, pos, u)) {
          return fail(line.number, "column " + std::to_string(col + 1) + ": not valid UTF-8");
        }
        if (u < 0x20 && u != 0 && blocks_ == 0) {
          return fail(line.number, "column " + std::to_string(col + 1) + ": control character " +
                                       describe(u) + " (write the glyph instead)");
        }
        cells[row][col] = u;
      }
      if (pos >= text.size() || text[pos] != '|' || !trimmed(text.substr(pos + 1)).empty()) {
        return fail(line.number, "row must end with '|' after 80 columns");
      }
    }
    ++blocks_;
    return true;
  }

  // "<key> = <attribute>", one a line, up to the end of the file; '#' starts a comment.
  bool legend() {
    for (; next_ < lines_.size(); ++next_) {
      const Line& line = lines_[next_];
      if (isSkippable(line.text)) continue;
      std::string_view text = trimmed(line.text);
      std::size_t pos = 0;
      char32_t key;
      if (!platform::decodeUtf8(text, pos, key)) return fail(line.number, "not valid UTF-8");
      if (!usableKey(key)) return fail(line.number, describe(key) + " cannot be a key");
      std::string_view rest = trimmed(text.substr(pos));
      if (rest.empty() || rest.front() != '=')
        return fail(line.number, "expected \"<key> = <attribute>\"");
      rest.remove_prefix(1);
      rest = trimmed(rest.substr(0, std::min(rest.find('#'), rest.size())));
      std::string why;
      const std::optional<uint8_t> attr = parseAttribute(rest, why);
      if (!attr) return fail(line.number, why);
      if (!legend_.emplace(key, *attr).second) {
        return fail(line.number, "key " + describe(key) + " is given twice");
      }
    }
    return true;
  }

  std::vector<Line> lines_;
  SourceError& error_;
  std::size_t next_ = 0;
  int blocks_ = 0;
  int blockLine_[2][kImageRows] = {};
  std::map<char32_t, uint8_t> legend_;
};

}  // namespace

bool parseImageSource(std::string_view text, ScreenImage& image, SourceError& error) {
  return Parser(text, error).parse(image);
}

std::string formatImageSource(const ScreenImage& image) {
  std::array<int, 256> count{};
  for (std::size_t i = 1; i < image.size(); i += 2) ++count[image[i]];
  std::vector<int> attrs;
  for (int a = 0; a < 256; ++a) {
    if (count[a]) attrs.push_back(a);
  }
  std::stable_sort(attrs.begin(), attrs.end(), [&](int a, int b) { return count[a] > count[b]; });
  const std::vector<char32_t> keys = formatterKeys();
  std::array<char32_t, 256> keyOf{};
  for (std::size_t i = 0; i < attrs.size(); ++i) keyOf[attrs[i]] = keys[i];

  std::string out = "# Screen image, rows 1-24. Format: data/screens/README.md\ncharacters\n";
  for (int layer = 0; layer < 2; ++layer) {
    if (layer == 1) out += "attributes\n";
    for (int row = 0; row < kImageRows; ++row) {
      out += '|';
      for (int col = 0; col < kCols; ++col) {
        const std::size_t at = (std::size_t(row) * kCols + std::size_t(col)) * 2;
        if (layer == 1)
          platform::appendCodePointUtf8(out, keyOf[image[at + 1]]);
        else if (image[at] == 0)
          platform::appendCodePointUtf8(out, kNulGlyph);
        else
          platform::appendUtf8(out, image[at]);
      }
      out += "|\n";
    }
  }
  out += "legend\n";
  for (int a : attrs) {
    platform::appendCodePointUtf8(out, keyOf[a]);
    out += " = " + attributeName(uint8_t(a)) + "\n";
  }
  return out;
}
