#include "platform/display/last_words.h"

#include <algorithm>
#include <cstring>

#include "platform/display/display_memory.h"

namespace platform::lastWords {

namespace {

constexpr std::size_t kMaxLine = 80;  // a screen row

std::string previous, current;
bool endedOnFault = false;

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void add(uint8_t ch) {
  if (ch == '\n') {
    if (!trimmed(current).empty()) previous = std::move(current);
    current.clear();
  } else if (ch >= 0x20 && current.size() < kMaxLine) {
    current.push_back(ch < 0x7f ? char(ch) : '?');
  }
}

void line(std::string_view text) {
  current.clear();
  for (char ch : text) add(uint8_t(ch));
  add('\n');
}

void clear() {
  previous.clear();
  current.clear();
  endedOnFault = false;
}

void endingFault(std::string_view text) {
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  line(text);
  endedOnFault = true;
  DisplayMemory& m = displayMemory();
  const std::size_t size = std::min(text.size(), kEndingFaultBytes);
  std::memcpy(m.endingFault, text.data(), size);
  m.endingFaultSize = static_cast<uint16_t>(size);
}

bool faulted() { return endedOnFault; }

std::string text() {
  std::string words = trimmed(previous);
  const std::string last = trimmed(current);
  if (!last.empty()) words += (words.empty() ? "" : "\n") + last;
  return words;
}

}  // namespace platform::lastWords

namespace platform {

std::string takeEndingFault() {
  DisplayMemory& m = displayMemory();
  const std::size_t size = std::min<std::size_t>(m.endingFaultSize, kEndingFaultBytes);
  std::string text(m.endingFault, size);
  m.endingFaultSize = 0;
  return text;
}

}  // namespace platform
