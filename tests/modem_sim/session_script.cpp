#include "tests/modem_sim/session_script.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace modem_sim {

namespace {

constexpr long kMaxBurst = 64L * 1024 * 1024;
constexpr long kMaxPauseMs = 600000;

bool unescape(const std::string& text, std::string& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case 'r':
        out += '\r';
        break;
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case '\\':
        out += '\\';
        break;
      case 'x': {
        if (i + 2 >= text.size()) return false;
        std::string hex = text.substr(i + 1, 2);
        if (!std::isxdigit(uint8_t(hex[0])) || !std::isxdigit(uint8_t(hex[1]))) return false;
        out += char(std::stoi(hex, nullptr, 16));
        i += 2;
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

bool wholeNumber(const std::string& text, long max, long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return *end == '\0' && value >= 0 && value <= max;
}

SessionScript parseScript(const std::string& text) {
  SessionScript script;
  std::istringstream in(text);
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto bad = [&](const std::string& why) {
      script.error = "script line " + std::to_string(lineNo) + ": " + why;
      return script;
    };
    if (line.starts_with("#")) continue;
    if (line.starts_with("@@") || line.starts_with("@#")) {
      script.steps.push_back({ScriptStep::Send, line.substr(1) + "\r\n", 0});
      continue;
    }
    if (!line.starts_with("@")) {
      script.steps.push_back({ScriptStep::Send, line + "\r\n", 0});
      continue;
    }
    std::size_t blank = line.find(' ');
    std::string word = line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
    std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    long value = 0;
    if (word == "raw") {
      ScriptStep step{ScriptStep::Send, "", 0};
      if (!unescape(rest, step.bytes)) return bad("bad escape in \"" + rest + "\"");
      script.steps.push_back(step);
    } else if (word == "wait" && rest.empty()) {
      script.steps.push_back({ScriptStep::WaitLine, "", 0});
    } else if (word == "burst") {
      if (!wholeNumber(rest, kMaxBurst, value)) return bad("bad burst size \"" + rest + "\"");
      script.steps.push_back({ScriptStep::Send, burstBytes(std::size_t(value)), 0});
    } else if (word == "pause") {
      if (!wholeNumber(rest, kMaxPauseMs, value)) return bad("bad pause \"" + rest + "\"");
      script.steps.push_back({ScriptStep::Pause, "", int(value)});
    } else if (word == "hangup" && rest.empty()) {
      script.steps.push_back({ScriptStep::HangUp, "", 0});
    } else {
      return bad("unknown directive \"" + line + "\"");
    }
  }
  return script;
}

std::string burstBytes(std::size_t count) {
  std::string bytes(count, ' ');
  uint32_t state = 12345;
  for (char& c : bytes) {
    state = state * 1103515245u + 12345u;
    c = char(' ' + (state >> 16) % 95);
  }
  return bytes;
}

}  // namespace modem_sim
