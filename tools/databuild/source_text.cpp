#include "tools/databuild/source_text.h"

namespace databuild {

std::size_t splitTokens(std::string_view line, std::string_view* tokens, std::size_t max) {
  std::size_t count = 0, i = 0;
  const std::size_t n = line.size();
  while (count < max) {
    while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= n) break;
    std::size_t start = i;
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    tokens[count++] = line.substr(start, i - start);
  }
  return count;
}

std::string joinTokens(const std::string_view* tokens, std::size_t from, std::size_t to) {
  std::string out;
  for (std::size_t i = from; i < to; ++i) {
    if (!out.empty()) out += ' ';
    out.append(tokens[i]);
  }
  return out;
}

namespace {

// Base letters of Latin-1 code points 0xC0-0xFF (0 where there is none).
constexpr char kLatin1Base[64] = {'A', 'A', 'A', 'A', 'A', 'A', 'A', 'C', 'E', 'E', 'E', 'E', 'I',
                                  'I', 'I', 'I', 'D', 'N', 'O', 'O', 'O', 'O', 'O', 0,   'O', 'U',
                                  'U', 'U', 'U', 'Y', 0,   'S', 'A', 'A', 'A', 'A', 'A', 'A', 'A',
                                  'C', 'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I', 'D', 'N', 'O', 'O',
                                  'O', 'O', 'O', 0,   'O', 'U', 'U', 'U', 'U', 'Y', 0,   'Y'};

char foldCodePoint(unsigned codePoint) {
  if (codePoint < 0x80) {
    char c = static_cast<char>(codePoint);
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (c == '\t') return ' ';
    if (codePoint < 0x20 || codePoint == 0x7F) return 0;
    return c;
  }
  if (codePoint >= 0xC0 && codePoint <= 0xFF) return kLatin1Base[codePoint - 0xC0];
  return 0;
}

}  // namespace

std::string upperAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  auto append = [&out](char c) {
    if (c == 0) return;
    if (c == ' ' && (out.empty() || out.back() == ' ')) return;
    out += c;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      append(foldCodePoint(b));
      continue;
    }
    // A well-formed two-byte UTF-8 sequence is one code point; any other high byte is Latin-1.
    if ((b & 0xE0) == 0xC0 && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      unsigned cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
      append(foldCodePoint(cp));
      ++i;
      continue;
    }
    if ((b & 0xF0) == 0xE0 || (b & 0xF8) == 0xF0) {
      std::size_t extra = (b & 0xF0) == 0xE0 ? 2 : 3;
      std::size_t k = 1;
      while (k <= extra && i + k < text.size() &&
             (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80)
        ++k;
      if (k == extra + 1) {
        i += extra;  // a code point beyond Latin-1: no ASCII form
        continue;
      }
    }
    append(foldCodePoint(b));
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

bool isLetters(std::string_view text, std::size_t n) {
  if (text.size() != n) return false;
  for (char c : text)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

}  // namespace databuild
