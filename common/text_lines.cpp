#include "common/text_lines.h"

namespace common {

TextLineReader::Result TextLineReader::next(std::string& line) {
  line.clear();
  bool tooLong = false, badByte = false, any = false;
  int c;
  while ((c = std::getc(file_)) != EOF) {
    any = true;
    if (c == '\n') break;
    if (c == '\0') badByte = true;
    if (line.size() <= maxLength_)  // keep one extra byte so a CR before LF can be dropped
      line.push_back(static_cast<char>(c));
    else
      tooLong = true;
  }
  if (!any) return End;
  ++lineNumber_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > maxLength_) tooLong = true;
  if (badByte) return BadByte;
  return tooLong ? TooLong : Line;
}

void appendLine(std::string& text, std::string_view line) {
  text += line;
  text += "\r\n";
}

}  // namespace common
