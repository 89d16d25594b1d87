#include "common/text/text_lines.h"

namespace common {

TextLineReader::Result TextLineReader::next(std::string& line) {
  line.clear();
  bool tooLong = false, badByte = false, any = false;
  size_t pendingCr = 0;  // CRs that end the line if only its end follows them
  auto keep = [&](char c) {
    if (line.size() < maxLength_)
      line.push_back(c);
    else
      tooLong = true;
  };
  int c;
  while ((c = std::getc(file_)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (c == '\r') {
      ++pendingCr;
      continue;
    }
    for (; pendingCr > 0; --pendingCr) keep('\r');  // a CR inside the line is part of it
    if (c == '\0') badByte = true;
    keep(static_cast<char>(c));
  }
  if (!any) return End;
  ++lineNumber_;
  if (badByte) return BadByte;
  return tooLong ? TooLong : Line;
}

void appendLine(std::string& text, std::string_view line) {
  text += line;
  text += "\r\n";
}

}  // namespace common
