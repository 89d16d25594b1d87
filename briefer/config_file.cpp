#include "briefer/config_file.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace briefer {

namespace {

bool isBlank(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// The field of token index (0-based) and how much of the token it keeps; null past the last.
std::string* fieldOf(BrieferConfig& config, int index, std::size_t& limit) {
  if (index == 0) return limit = kPhoneNumberMax, &config.phoneNumber;
  if (index == 1) return limit = kBaudTextMax, &config.baudText;
  if (index == 2) return limit = kPortTextMax, &config.portText;
  if (index < 3 + kAutoSendCount) return limit = kAutoSendMax, &config.autoSend[index - 3];
  return nullptr;
}

// atoi with the result kept within int: digits beyond its range cannot overflow.
int decimalOf(const std::string& text, int fallback) {
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value <= 0) return fallback;
  return value > INT_MAX ? INT_MAX : int(value);
}

}  // namespace

BrieferConfig parseBrieferConfig(std::string_view text) {
  BrieferConfig config;
  std::size_t pos = 0;
  for (int index = 0;; ++index) {
    while (pos < text.size() && isBlank(text[pos])) ++pos;
    if (pos == text.size()) break;
    const std::size_t start = pos;
    while (pos < text.size() && !isBlank(text[pos])) ++pos;
    std::size_t limit = 0;
    std::string* field = fieldOf(config, index, limit);
    if (!field) break;
    *field = text.substr(start, std::min(limit, pos - start));
  }
  return config;
}

bool readBrieferConfig(const char* name, BrieferConfig& config) {
  std::FILE* file = std::fopen(name, "rb");
  if (!file) return false;
  std::string text;
  char chunk[4096];
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, got);
  std::fclose(file);
  config = parseBrieferConfig(text);
  return true;
}

int lineSpeedOf(const BrieferConfig& config) { return decimalOf(config.baudText, kDefaultBaud); }
int portNumberOf(const BrieferConfig& config) { return decimalOf(config.portText, kDefaultPort); }

}  // namespace briefer
