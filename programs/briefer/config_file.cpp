#include "briefer/config_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "common/text/input_file.h"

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

bool readBrieferConfig(const char* name, BrieferConfig& config, std::string& refusal) {
  refusal.clear();
  std::string text;
  common::OpenFailure failure;
  if (!common::readBoundedFile(name, kConfigMaxBytes, text, failure)) {
    if (failure.notRegular)
      refusal = common::notRegularFile(name);
    else if (failure.tooLarge)
      refusal = common::fileTooLarge(name, kConfigMaxBytes);
    else if (failure.error != 0 && failure.error != ENOENT && failure.error != ENOTDIR)
      refusal = std::string(name) + ": " + std::strerror(failure.error);
    return false;
  }
  config = parseBrieferConfig(text);
  return true;
}

int lineSpeedOf(const BrieferConfig& config) { return decimalOf(config.baudText, kDefaultBaud); }
int portNumberOf(const BrieferConfig& config) { return decimalOf(config.portText, kDefaultPort); }

}  // namespace briefer
