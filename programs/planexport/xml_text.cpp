#include "planexport/xml_text.h"

#include <charconv>
#include <system_error>

#include "platform/base/cp437.h"

namespace planexport {

std::string xmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        if (byte < 0x20)
          out += ' ';
        else if (byte >= 0x7F)
          platform::appendUtf8(out, byte);
        else
          out += c;
    }
  }
  return out;
}

void appendElement(std::string& out, std::string_view indent, std::string_view name,
                   std::string_view text) {
  out.append(indent).append("<").append(name).append(">");
  out += xmlText(text);
  out.append("</").append(name).append(">\n");
}

constexpr std::size_t kDecimals = 6;

std::string degreesText(float degrees) {
  char buffer[64];
  const auto [end, failed] =
      std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed);
  if (failed != std::errc()) return "0.000000";
  std::string text(buffer, end);
  if (text.find('.') == std::string::npos) text += '.';
  const std::size_t decimals = text.size() - text.find('.') - 1;
  if (decimals < kDecimals) text.append(kDecimals - decimals, '0');
  return text;
}

std::string utcTimeText(std::time_t time) {
  std::tm utc{};
  gmtime_r(&time, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return buffer;
}

}  // namespace planexport
